// The program's resources by name, and what the screen is like.
#include <FL/Fl.H>

#include <cmath>

#include "platform/fltk/x11_hints.h"
#include "platform/fltk/bitmap.h"
#include "platform/fltk/embedded_files.h"
#include "platform/fltk/icon.h"
#include "platform/fltk/picture_files.h"
#include "platform/window.h"

namespace platform {

namespace {

constexpr int kUsualDpi = 96;

}  // namespace

std::unique_ptr<Bitmap> LoadBitmapResource(std::string_view name) {
  if (name != "BITMAP0") return nullptr;
  std::optional<fltk::PixelImage> pixels = fltk::DecodeBitmapFile(fltk::CircuitBitmapFile());
  if (!pixels) return nullptr;
  return std::make_unique<fltk::FltkBitmap>(std::move(*pixels));
}

std::unique_ptr<Icon> LoadIconResource(std::string_view name) {
  if (name != "ICON0") return nullptr;
  const std::optional<fltk::PixelImage> picture = fltk::DecodeIconFile(fltk::BulbIconFile());
  if (!picture) return nullptr;
  return std::make_unique<fltk::FltkIcon>(*picture);
}

bool OffersAveraging() { return true; }

// From the size of the screen that the X server reports, in pixels and in
// millimetres; 96 when the server reports no size.
int ScreenDpiY() {
  fltk::OpenDisplay();
  float horizontal = 0;
  float vertical = 0;
  Fl::screen_dpi(horizontal, vertical);
  return vertical > 0 ? static_cast<int>(std::lround(vertical)) : kUsualDpi;
}

}  // namespace platform
