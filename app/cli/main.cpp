// ledcalc-cli: the calculator's chain on texts from the command line or
// from tab-separated lines on stdin.
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "app/cli/batch.h"
#include "app/cli/binary_streams.h"
#include "app/cli/exit_codes.h"
#include "app/cli/number_reading.h"
#include "app/cli/program_failure.h"
#include "calc/current_calculator.h"
#include "calc/exception.h"
#include "calc/links.h"

namespace {

using namespace ledcalc::cli;

// The sample messages repeat texts that are built elsewhere: the note in ReadingNote, the field
// count message in Rows::Write. A change there needs the same change here.
constexpr const char kUsage[] =
    "usage: ledcalc-cli VOLTAGE FREQUENCY CAPACITANCE\n"
    "       ledcalc-cli < LINES\n"
    "       ledcalc-cli --help | --version\n"
    "\n"
    "Prints the current in mA that a dropping capacitor delivers to an LED\n"
    "string behind a bridge rectifier, exactly as the calculator shows it:\n"
    "voltage (V) x 6.28 x frequency (Hz) x capacitance (uF) x 0.001.\n"
    "\n"
    "The three values are texts read as the calculator's boxes read them:\n"
    "the digits, the first point, a leading minus and an exponent after \"e\"\n"
    "count, a second point ends the number, and every other character is\n"
    "passed over. A value with characters passed over still gives its\n"
    "result, with a note on stderr of what was read:\n"
    "  note: \"0,47\" read as 47\n"
    "\n"
    "With no arguments, reads lines VOLTAGE<TAB>FREQUENCY<TAB>CAPACITANCE from\n"
    "stdin and prints one current per line, its notes prefixed \"line N: \".\n"
    "A line that does not have exactly three tab-separated fields, or a row\n"
    "that overflows, prints an empty line and its message on stderr:\n"
    "  line 2: expected 3 tab-separated fields, found 1\n"
    "  line 3: Floating point overflow\n"
    "and the rows go on. A read or write error ends the run at once.\n"
    "\n"
    "Exit status: 0 done, 1 a row overflowed or a line did not have three\n"
    "fields, 2 wrong usage, 3 the program itself failed (a read or write\n"
    "error, out of memory).\n";

// LEDCALC_VERSION must be a string literal, since it is joined with its neighbours at compile
// time.
constexpr const char kVersion[] = "ledcalc-cli " LEDCALC_VERSION "\n";

// An unbuffered stream has failed already at the write, with nothing left to flush.
int EndOutput() { return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? kExitDone : WriteFailed(stderr); }

// The result of fputs is not tested here because a failed write sets the stream's error flag,
// which EndOutput checks.
int PrintText(const char* text) {
  std::fputs(text, stdout);
  return EndOutput();
}

// Calculates one set of values. The notes come before the calculation, in argument order, so they
// appear even when the values overflow.
int RunOnce(calc::CurrentCalculator& calculator, const char* voltage, const char* frequency, const char* capacitance) {
  for (const char* value : {voltage, frequency, capacitance}) {
    if (const std::optional<std::string> note = ReadingNote(value)) std::fprintf(stderr, "%s\n", note->c_str());
  }
  try {
    const calc::Text& current = calculator.Press(voltage, frequency, capacitance);
    // As in PrintText, failed writes are left to EndOutput. On overflow Press raises before this
    // point, so stdout gets nothing, not even the empty line that batch mode writes.
    std::fwrite(current.View().data(), 1, current.Size(), stdout);
    std::fputc('\n', stdout);
  } catch (const calc::Exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return kExitRowFailed;
  }
  return EndOutput();
}

// Chooses the mode by the number of arguments. argc counts the program's name too, so 1 means
// batch mode and 4 means three values on the command line.
int Run(int argc, char** argv) {
  // The options count only when they stand alone: "--help" followed by two more arguments makes
  // argc 4 and is read as a voltage.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) return PrintText(kUsage);
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) return PrintText(kVersion);
  // A single argument that is neither option also ends here, with the usage on stderr so that
  // stdout stays empty.
  if (argc != 1 && argc != 4) {
    std::fputs(kUsage, stderr);
    return kExitUsage;
  }
  calc::CurrentCalculator calculator;
  // As the window does at the start of its run: pushes and pulls work from here on.
  calc::InstallLinkRoutines();
  if (argc == 4) return RunOnce(calculator, argv[1], argv[2], argv[3]);
  return RunBatch(calculator, stdin, stdout, stderr);
}

}  // namespace

// The streams are switched before anything is read or written. Running out of memory is caught
// here for both modes, while an overflow is already handled in RunOnce or Rows::Write.
int main(int argc, char** argv) {
  UseBinaryStreams();
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) {
    return OutOfMemory(stderr);
  }
}
