// A picture box: a canvas that its element paints through a surface. The
// picture is scaled from the bitmap straight to its size (image_scaling.h),
// and the scaled copy is kept, since every paint asks for the same one.
#include <vector>

#include "platform/shared/image_scaling.h"
#include "platform/web/element.h"
#include "platform/web/web_bitmap.h"

namespace platform::web {

namespace {

// The last scaled copy, as the canvas takes it: red, green, blue, opaque.
struct ScaledCopy {
  std::uint64_t Serial = 0;
  Rect Source;
  Size Target;
  StretchMode Mode = StretchMode::Average;
  std::vector<std::uint8_t> Rgba;
};

class CanvasSurface final : public Surface {
 public:
  CanvasSurface(int id, ScaledCopy& cache) : id_(id), cache_(cache) {}

  void FillRect(const Rect& area, Colour colour) override {
    ledcalc_dom_fill(id_, area.Left, area.Top, area.Width, area.Height, RgbOf(colour));
  }

  void SetStretchMode(StretchMode mode) override { mode_ = mode; }

  void StretchBitmap(const Bitmap& bitmap, const Rect& source, const Rect& target) override {
    const auto* own = dynamic_cast<const WebBitmap*>(&bitmap);
    if (own == nullptr || target.Width <= 0 || target.Height <= 0 || !Inside(source, own->Pixels())) return;
    const Size size{target.Width, target.Height};
    if (cache_.Serial != own->Serial() || cache_.Source != source || cache_.Target != size || cache_.Mode != mode_) {
      cache_ = ScaledCopy{own->Serial(), source, size, mode_,
                          ToRgba(ScaleImage(own->Pixels(), source, size.Width, size.Height, mode_))};
    }
    ledcalc_dom_put_pixels(id_, cache_.Rgba.data(), target.Left, target.Top, size.Width, size.Height);
  }

 private:
  static bool Inside(const Rect& source, const PixelView& image) {
    return source.Left >= 0 && source.Top >= 0 && source.Width > 0 && source.Height > 0 &&
           source.Left + source.Width <= image.Width && source.Top + source.Height <= image.Height;
  }

  // The fourth byte is not drawn: the picture is opaque.
  static std::vector<std::uint8_t> ToRgba(const PixelImage& image) {
    std::vector<std::uint8_t> rgba(image.Pixels.size());
    for (std::size_t at = 0; at < rgba.size(); at += 4) {
      rgba[at] = image.Pixels[at + 2];
      rgba[at + 1] = image.Pixels[at + 1];
      rgba[at + 2] = image.Pixels[at];
      rgba[at + 3] = 0xFF;
    }
    return rgba;
  }

  int id_;
  ScaledCopy& cache_;
  StretchMode mode_ = StretchMode::Drop;
};

class WebPicture final : public ControlElementWindow<PictureWindow> {
 public:
  explicit WebPicture(const Element& parent) : ControlElementWindow(kDomPicture, &parent) {}

  // Painted when the page next hands the program its queue.
  void Invalidate() override {
    if (Shown()) ledcalc_dom_request_paint(Id());
  }

  void Deliver(const DomEvent& event) override {
    if (event.Type != kDomPaint) {
      Element::Deliver(event);
      return;
    }
    if (!Shown()) return;
    CanvasSurface surface(Id(), cache_);
    Report([&](WindowEvents& events) { events.OnPaint(surface); });
  }

 protected:
  // A canvas loses its pixels when it is resized.
  void Placed() override { Invalidate(); }

 private:
  ScaledCopy cache_;
};

}  // namespace

}  // namespace platform::web

namespace platform {

std::unique_ptr<PictureWindow> CreatePicture(Window& parent) {
  return std::make_unique<web::WebPicture>(dynamic_cast<const web::Element&>(parent));
}

}  // namespace platform
