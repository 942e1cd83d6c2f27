// Bytes that the page handed over in memory of the program's.
#pragma once

#include <string>

namespace platform::web {

// Takes the bytes into a string and frees the page's copy.
std::string TakePageBytes(char* bytes, int length);

}  // namespace platform::web
