/*
 * Copies the bytes before freeing them, so the caller's pointer is dead afterwards.
 */
#include "platform/web/page_bytes.h"

#include <cstdlib>

namespace platform::web {

std::string TakePageBytes(char* bytes, int length) {
  std::string taken(bytes, static_cast<std::size_t>(length));
  std::free(bytes);
  return taken;
}

}  // namespace platform::web
