/*
 * Keeps a bitmap with its size and draws it when the platform asks for a paint. Paint fills the
 * box with BackColor while there is no picture and otherwise calls DrawRoutine, which can be
 * replaced.
 */
#include "ui/image.h"

#include "calc/values.h"
#include "ui/centred_fit.h"

namespace ui {

TVKImage::TVKImage(TVKWin* parent) : TVKWin(parent), DrawRoutine{&TVKImage::FitCentred, this} {}

void TVKImage::SetPicture(std::unique_ptr<platform::Bitmap> bitmap) {
  if (bitmap == nullptr) return;
  // From here the old picture is gone, even if the new bitmap cannot be described; the box is then
  // empty.
  picture_.reset();
  picture_width_ = 0;
  picture_height_ = 0;
  if (const auto size = bitmap->Describe()) {
    picture_ = std::move(bitmap);
    picture_width_ = size->Width;
    picture_height_ = size->Height;
  }
}

void TVKImage::SetSmoothStretch(bool on) {
  scaling_mode_ = on && platform::OffersAveraging() ? platform::StretchMode::Average
                                                    : platform::StretchMode::Drop;
}

void TVKImage::Init() {
  AdoptWindow(platform::CreatePicture(*Parent()->Window()));
  CommonInit();
  // The size is taken over only here, so the picture must be set before Init for SizeToPicture to
  // work.
  if (!PictureEmpty() && SizeToPicture) Window()->Resize(picture_width_, picture_height_);
}

void TVKImage::Click() { calc::EmitNull(Clicked); }

void TVKImage::Paint(platform::Surface& surface) {
  // Also keeps FitCentred from dividing by a picture width of zero.
  if (PictureEmpty()) {
    const platform::Rect box = Window()->Bounds();
    surface.FillRect({0, 0, box.Width, box.Height}, BackColor);
  } else {
    DrawRoutine.Routine(DrawRoutine.Element, surface);
  }
}

void TVKImage::FitCentred(void* element, platform::Surface& surface) {
  auto& image = *static_cast<TVKImage*>(element);
  const platform::Rect box = image.Window()->Bounds();
  const CentredFit fit = FitInBox(box.Width, box.Height, image.picture_width_, image.picture_height_);
  // The bands and the target together cover the whole box, so nothing needs erasing first.
  surface.FillRect(fit.FirstBand, image.BackColor);
  surface.FillRect(fit.SecondBand, image.BackColor);
  surface.SetStretchMode(image.scaling_mode_);
  surface.StretchBitmap(*image.picture_, {0, 0, image.picture_width_, image.picture_height_}, fit.Target);
}

}  // namespace ui
