#include "platform/win32/resources.h"

#include <memory>

#include "platform/win32/text_encoding.h"

namespace platform::win32 {

std::optional<Size> NativeBitmap::Describe() const {
  BITMAP description{};
  if (GetObjectW(bitmap_, sizeof description, &description) == 0) return std::nullopt;
  return Size{description.bmWidth, description.bmHeight};
}

}  // namespace platform::win32

namespace platform {

std::unique_ptr<Bitmap> LoadBitmapResource(std::string_view name) {
  HBITMAP bitmap = LoadBitmapW(GetModuleHandleW(nullptr), win32::Widen(name).c_str());
  if (bitmap == nullptr) return nullptr;
  return std::make_unique<win32::NativeBitmap>(bitmap);
}

std::unique_ptr<Icon> LoadIconResource(std::string_view name) {
  // The standard large-icon size; a copy of our own, so it may be destroyed.
  auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), win32::Widen(name).c_str(), IMAGE_ICON,
                                            GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  if (icon == nullptr) return nullptr;
  return std::make_unique<win32::NativeIcon>(icon);
}

}  // namespace platform
