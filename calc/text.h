// Text: the 8-bit (Windows-1251) text that values carry. Copies share one
// buffer by reference count, so handing a text value along a link never
// copies its bytes; the empty text holds no buffer at all.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace calc {

class Text {
 public:
  Text() = default;
  Text(std::string_view bytes)  // NOLINT: texts are built from literals everywhere
      : bytes_(bytes.empty() ? nullptr : std::make_shared<const std::string>(bytes)) {}
  Text(const char* bytes) : Text(std::string_view(bytes)) {}  // NOLINT

  std::string_view View() const { return bytes_ ? std::string_view(*bytes_) : std::string_view(); }
  std::size_t Size() const { return bytes_ ? bytes_->size() : 0; }
  bool Empty() const { return Size() == 0; }
  // How many values share this buffer (0 for the empty text).
  long ShareCount() const { return bytes_.use_count(); }

  friend bool operator==(const Text& a, const Text& b) { return a.View() == b.View(); }
  friend bool operator==(const Text& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const Text& a, const char* b) { return a.View() == std::string_view(b); }

 private:
  std::shared_ptr<const std::string> bytes_;
};

}  // namespace calc
