#include "app/cli/binary_streams.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace ledcalc::cli {

// In text mode the run-time library ends the input at a 0x1A byte and
// writes every LF as CR LF.
void UseBinaryStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace ledcalc::cli
