/*
 * Shares GDI fonts by counting the users of each distinct description in one list for the process.
 */
#include "platform/win32/shared_font.h"

#include <cstring>
#include <vector>

namespace platform::win32 {

namespace {

struct SharedFont {
  LOGFONTW description;
  HFONT font;
  int users;
};

// A form has a handful of fonts at most: a list searched in order is enough.
std::vector<SharedFont>& Fonts() {
  static std::vector<SharedFont> fonts;
  return fonts;
}

// Every byte counts, also those after the face name's terminating null, so a description must be
// zeroed before it is filled.
bool SameDescription(const LOGFONTW& a, const LOGFONTW& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

HFONT AcquireSharedFont(const LOGFONTW& description) {
  for (SharedFont& shared : Fonts()) {
    if (SameDescription(shared.description, description)) {
      ++shared.users;
      return shared.font;
    }
  }
  HFONT font = CreateFontIndirectW(&description);
  // A failed creation is not recorded, so the next request tries again.
  if (font != nullptr) Fonts().push_back({description, font, 1});
  return font;
}

void ReleaseSharedFont(HFONT font) {
  std::vector<SharedFont>& fonts = Fonts();
  for (auto shared = fonts.begin(); shared != fonts.end(); ++shared) {
    if (shared->font != font) continue;
    if (--shared->users == 0) {
      DeleteObject(font);
      // Erasing invalidates the iterator; the return below leaves the loop at once.
      fonts.erase(shared);
    }
    return;
  }
}

}  // namespace platform::win32
