#include "app/cli/binary_streams.h"

namespace ledcalc::cli {

// POSIX streams have no text mode: they carry the bytes as they are.
void UseBinaryStreams() {}

}  // namespace ledcalc::cli
