#include "platform/fltk/display_resolution.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace platform::fltk {

namespace {

constexpr int kLayoutDpi = 96;
constexpr int kStep = kLayoutDpi / 4;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// How closely a resource name names Xft's dpi: 2 by its full name, 1 by a
// wildcard ("*dpi", "*.dpi", "Xft*dpi"), 0 not at all. The resource manager
// string holds one "name:\tvalue" line per resource, as xrdb writes it.
int Closeness(std::string_view name) {
  if (name == "Xft.dpi") return 2;
  if (name == "*dpi" || name == "*.dpi" || name == "Xft*dpi" || name == "Xft*.dpi") return 1;
  return 0;
}

// Xft.dpi as a whole number, 0 when it is not set or not a positive number.
int XftDpi(const char* resources) {
  if (resources == nullptr) return 0;
  int best = 0;
  int dpi = 0;
  std::string_view rest(resources);
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const int closeness = Closeness(Trimmed(line.substr(0, colon)));
    if (closeness <= best) continue;
    const std::string value(Trimmed(line.substr(colon + 1)));
    char* parsed_end = nullptr;
    const double parsed = std::strtod(value.c_str(), &parsed_end);
    if (parsed_end == value.c_str() || !(parsed > 0 && parsed < 10000)) continue;
    best = closeness;
    dpi = static_cast<int>(std::lround(parsed));
  }
  return dpi;
}

}  // namespace

int DisplayDpi(const char* resources, int pixels, int millimetres) {
  if (const int dpi = XftDpi(resources); dpi > 0) return dpi;
  if (pixels <= 0 || millimetres <= 0) return kLayoutDpi;
  const double screen_dpi = pixels * 25.4 / millimetres;
  return static_cast<int>(std::lround(screen_dpi / kStep)) * kStep;
}

}  // namespace platform::fltk
