// The text of one paste, put together from the pieces in which the owner
// of an X selection sends it, refused as soon as it would pass a limit.
// It knows nothing of X: the receiver hands it bytes and sizes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::fltk {

// A paste larger than this is refused; the box keeps its text.
inline constexpr std::size_t kLargestPaste = 16u << 20;

enum class SelectionEncoding { Utf8, Latin1 };

class SelectionAssembly {
 public:
  SelectionAssembly(std::size_t limit, SelectionEncoding encoding) : limit_(limit), encoding_(encoding) {}

  // A size that the owner announces before its pieces (the whole size, or
  // the lower bound of an incremental transfer). False when it is too large.
  bool Expect(std::size_t size);
  // False, and everything gathered dropped, once the text passes the limit.
  bool Add(std::string_view piece);
  bool TooLarge() const { return too_large_; }

  // The text as a paste gives it to a box: UTF-8, each "\r\n" a "\n".
  std::string TakeUtf8();

 private:
  bool Refuse();

  std::size_t limit_;
  SelectionEncoding encoding_;
  std::string bytes_;
  bool too_large_ = false;
};

}  // namespace platform::fltk
