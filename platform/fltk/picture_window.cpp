// A picture box: a widget without text, border or tab stop that its
// element paints through a surface, in 96-dpi units that the surface
// scales to the display. The picture is drawn from the build's scaled copy
// where it is the one asked for; otherwise it is scaled from the bitmap
// straight to its size on the display (image_scaling.h), and the scaled
// copy is kept, since every paint asks for the same one; the bitmap's
// memory goes back as the copy passes it.
#include <FL/Fl_Widget.H>
#include "platform/fltk/fl_draw.h"

#include <vector>

#include "platform/fltk/bitmap.h"
#include "platform/fltk/device_scale.h"
#include "platform/fltk/rgb_rows.h"
#include "platform/shared/image_scaling.h"
#include "platform/fltk/reporting_widget.h"
#include "platform/fltk/widget_window.h"

namespace platform::fltk {

namespace {

// The last scaled copy, as FLTK draws it: red, green, blue.
struct ScaledCopy {
  std::uint64_t Serial = 0;
  Rect Source;
  Size Target;
  StretchMode Mode = StretchMode::Average;
  std::vector<uchar> Rgb;
};

class PictureSurface final : public Surface {
 public:
  PictureSurface(Fl_Widget& widget, ScaledCopy& cache) : widget_(widget), cache_(cache) {}

  void FillRect(const Rect& area, Colour colour) override {
    const Rect device = DeviceScale().ToDevice(area);
    fl_rectf(widget_.x() + device.Left, widget_.y() + device.Top, device.Width, device.Height, ToFlColour(colour));
  }

  void SetStretchMode(StretchMode mode) override { mode_ = mode; }

  void StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target_units) override {
    const auto* own = dynamic_cast<const FltkBitmap*>(&bitmap);
    const Rect target = DeviceScale().ToDevice(target_units);
    if (own == nullptr || target.Width <= 0 || target.Height <= 0 || !Inside(source, own->Pixels())) return;
    const Size size{target.Width, target.Height};
    if (const uchar* prescaled = own->PreScaledRows(source, size, mode_)) {
      fl_draw_image(prescaled, widget_.x() + target.Left, widget_.y() + target.Top, size.Width, size.Height, 3);
      return;
    }
    if (cache_.Serial != own->Serial() || cache_.Source != source || cache_.Target != size || cache_.Mode != mode_) {
      const auto release = [own](int row) { own->ReleaseRowsAbove(row); };
      cache_ = ScaledCopy{own->Serial(), source, size, mode_,
                          ToRgbRows(ScaleImage(own->Pixels(), source, size.Width, size.Height, mode_, release))};
    }
    fl_draw_image(cache_.Rgb.data(), widget_.x() + target.Left, widget_.y() + target.Top, size.Width, size.Height, 3);
  }

 private:
  static bool Inside(const Rect& source, const PixelView& image) {
    return source.Left >= 0 && source.Top >= 0 && source.Width > 0 && source.Height > 0 &&
           source.Left + source.Width <= image.Width && source.Top + source.Height <= image.Height;
  }

  Fl_Widget& widget_;
  ScaledCopy& cache_;
  StretchMode mode_ = StretchMode::Drop;
};

class PictureWidget final : public ReportingWidget<Fl_Widget> {
 public:
  PictureWidget() : ReportingWidget<Fl_Widget>(0, 0, 1, 1) { box(FL_FLAT_BOX); }

  bool Transparent = false;

 protected:
  int OwnHandle(int event) override { return HandleClicksOnly(Report, event); }

  void draw() override {
    fl_push_clip(x(), y(), w(), h());
    if (Report.Events == nullptr) {
      if (!Transparent) draw_box();
    } else {
      PictureSurface surface(*this, cache_);
      Deliver([&] { Report.Events->OnPaint(surface); });
    }
    fl_pop_clip();
  }

 private:
  ScaledCopy cache_;
};

class FltkPicture final : public WidgetWindow<PictureWindow, PictureWidget> {
 public:
  explicit FltkPicture(Window& parent) : WidgetWindow(parent) {}
};

}  // namespace

}  // namespace platform::fltk

namespace platform {

std::unique_ptr<PictureWindow> CreatePicture(Window& parent) { return std::make_unique<fltk::FltkPicture>(parent); }

}  // namespace platform
