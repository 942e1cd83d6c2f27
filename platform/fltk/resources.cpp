// The program's resources by name, and what the screen is like.
#include "platform/fltk/bitmap.h"
#include "platform/fltk/embedded_files.h"
#include "platform/fltk/icon.h"
#include "platform/shared/picture_files.h"
#include "platform/shared/display_scale.h"
#include "platform/window.h"

namespace platform {

std::unique_ptr<Bitmap> LoadBitmapResource(std::string_view name) {
  if (name != "BITMAP0") return nullptr;
  // A window at 100 % never reads the pixels (prescaled_circuit.h).
  fltk::KeepEmbeddedPagesApart(fltk::CircuitBitmapFile());
  const std::optional<PixelView> pixels = ViewBitmapFile(fltk::CircuitBitmapFile());
  if (!pixels) return nullptr;
  return std::make_unique<fltk::FltkBitmap>(*pixels, fltk::PreScaledCircuitRows());
}

std::unique_ptr<Icon> LoadIconResource(std::string_view name) {
  if (name != "ICON0") return nullptr;
  const std::optional<PixelImage> picture = DecodeIconFile(fltk::BulbIconFile());
  if (!picture) return nullptr;
  return std::make_unique<fltk::FltkIcon>(*picture);
}

bool OffersAveraging() { return true; }

// The elements lay out at 96 dpi whatever the display's scale; the windows
// take the scale on the device (device_scale.h).
int ScreenDpiY() { return DisplayScale::kLayoutDpi; }

}  // namespace platform
