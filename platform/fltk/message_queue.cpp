/*
 * Holds a single flag, so several posts before a take count as one.
 */
#include "platform/fltk/message_queue.h"

namespace platform::fltk {

namespace {

bool quit_posted = false;

}  // namespace

void PostQuit() { quit_posted = true; }

bool TakeQuit() {
  const bool posted = quit_posted;
  quit_posted = false;
  return posted;
}

}  // namespace platform::fltk
