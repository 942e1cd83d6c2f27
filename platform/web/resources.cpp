// The program's resources by name, and what the screen is like. The circuit
// bitmap is built into the program's script gzip-compressed and unpacked by
// the page from when the script is loaded; the icon is a PNG beside the page.
#include <atomic>
#include <span>

#include "platform/shared/display_scale.h"
#include "platform/shared/picture_files.h"
#include "platform/web/dom.h"
#include "platform/web/web_bitmap.h"
#include "platform/web/web_icon.h"

namespace platform::web {

namespace {

std::atomic<std::uint64_t> next_serial{1};

}  // namespace

WebBitmap::WebBitmap(PageBytes file, const PixelView& pixels)
    : file_(std::move(file)), pixels_(pixels), serial_(next_serial++) {}

}  // namespace platform::web

namespace platform {

std::unique_ptr<Bitmap> LoadBitmapResource(std::string_view name) {
  if (name != "BITMAP0") return nullptr;
  int length = 0;
  web::PageBytes file(ledcalc_dom_circuit_bitmap(&length));
  const std::optional<PixelView> pixels =
      ViewBitmapFile(std::span<const std::uint8_t>(file.get(), static_cast<std::size_t>(length)));
  if (!pixels) return nullptr;
  return std::make_unique<web::WebBitmap>(std::move(file), *pixels);
}

std::unique_ptr<Icon> LoadIconResource(std::string_view name) {
  if (name != "ICON0") return nullptr;
  return std::make_unique<web::WebIcon>("ledcalc.png");
}

bool OffersAveraging() { return true; }

// The page lays out at 96 dpi; the browser scales it with its zoom.
int ScreenDpiY() { return DisplayScale::kLayoutDpi; }

}  // namespace platform
