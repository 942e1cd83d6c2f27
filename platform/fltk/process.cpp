// The program shell's services on Linux with FLTK.
#include <FL/Fl.H>
#include <fcntl.h>
#include <unistd.h>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/fltk/x11_hints.h"
#include "platform/shared/failure_relay.h"
#include "platform/fltk/form_widget.h"
#include "platform/fltk/message_queue.h"
#include "platform/fltk/text_encoding.h"
#include "platform/process.h"

namespace platform {

namespace {

constexpr std::size_t kLongestPath = 260;

// An argument that the shell handed over with blanks in it, or empty,
// goes back in double quotes, so that reading the line again gives it whole.
bool NeedsQuotes(const std::string& argument) {
  if (argument.empty()) return true;
  for (const char c : argument) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 1 && code <= 32) return true;
  }
  return false;
}

// A file's bytes read with the system's own calls: a file stream would
// wake the library's locale machinery, a few hundred kilobytes of the
// process's memory, for one read at start-up.
std::string ReadWholeFile(const char* path) {
  std::string bytes;
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return bytes;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(got));
  close(file);
  return bytes;
}

}  // namespace

// Rounding to nearest and every floating-point exception masked: the
// environment that Linux starts a program in. The calculation checks for
// overflow itself, in software; traps would fire inside the toolkit, whose
// font and drawing code meets infinities on purpose.
void SetFloatingPointMode() { std::fesetenv(FE_DFL_ENV); }

// The X connection, the user's colour scheme from the X resources, and the
// watch on window activation.
void RegisterStandardControls() {
  fltk::OpenDisplay();
  Fl::get_system_colors();
  fltk::WatchActivation();
}

// Linux hands the arguments over already split; they are joined back into
// one line that reads the same way.
std::string CommandLine() {
  const std::string raw = ReadWholeFile("/proc/self/cmdline");
  std::string line;
  std::size_t at = 0;
  while (at < raw.size()) {
    const std::size_t end = raw.find('\0', at);
    const std::string argument = raw.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!line.empty()) line += ' ';
    line += NeedsQuotes(argument) ? '"' + argument + '"' : argument;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return fltk::Utf8ToCp1251(line);
}

std::string ProgramPath() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0) return {};
  std::string cp1251 = fltk::Utf8ToCp1251(std::string_view(path, static_cast<std::size_t>(length)));
  if (cp1251.size() > kLongestPath) cp1251.resize(kLongestPath);
  return cp1251;
}

// FLTK waits and delivers in one call: the messages that end the wait are
// delivered here, and DeliverNextMessage takes what is queued behind them.
void WaitForMessage() { Fl::wait(); }

Dispatched DeliverNextMessage() {
  RaisePendingFailure();
  if (fltk::TakeQuit()) return Dispatched::Quit;
  if (Fl::ready() == 0) return Dispatched::Nothing;
  Fl::check();
  RaisePendingFailure();
  return Dispatched::Delivered;
}

[[noreturn]] void EndProcess(int exit_code) {
  std::fflush(nullptr);
  std::exit(exit_code);
}

}  // namespace platform
