/*
 * Gathers the bytes of a paste under a size limit, then converts them and joins their line breaks
 * in one go. Announced sizes and arriving pieces pass the same check, and a refusal is final:
 * later pieces fail too. Taking the text comes last, since it empties the store.
 */
#include "platform/fltk/selection_assembly.h"

#include <utility>

namespace platform::fltk {

namespace {

std::string Latin1ToUtf8(std::string_view latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (const char c : latin1) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

// In place: the text only gets shorter.
void JoinLineBreaks(std::string& text) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    text[kept++] = text[i];
  }
  text.resize(kept);
}

}  // namespace

bool SelectionAssembly::Expect(std::size_t size) {
  // The gathered size never exceeds the limit, so this subtraction cannot wrap, whereas adding a
  // huge announced size could.
  if (too_large_ || size > limit_ - bytes_.size()) return Refuse();
  return true;
}

bool SelectionAssembly::Add(std::string_view piece) {
  if (!Expect(piece.size())) return false;
  bytes_.append(piece);
  return true;
}

std::string SelectionAssembly::TakeUtf8() {
  std::string text = encoding_ == SelectionEncoding::Latin1 ? Latin1ToUtf8(bytes_) : std::move(bytes_);
  bytes_.clear();
  JoinLineBreaks(text);
  return text;
}

bool SelectionAssembly::Refuse() {
  too_large_ = true;
  bytes_.clear();
  bytes_.shrink_to_fit();
  return false;
}

}  // namespace platform::fltk
