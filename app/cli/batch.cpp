/*
 * Turns each input line into one output line. RunBatch reads and numbers the lines, and Rows
 * splits a line, sends its three fields through the calculator and writes the result. A row that
 * fails leaves its output line empty and sets a flag that decides the exit code, so output line N
 * still belongs to input line N.
 */
#include "app/cli/batch.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/cli/exit_codes.h"
#include "app/cli/line_reader.h"
#include "app/cli/number_reading.h"
#include "app/cli/program_failure.h"
#include "calc/exception.h"

namespace ledcalc::cli {

namespace {

constexpr unsigned long long kFieldCount = 3;
using Fields = std::array<std::string_view, kFieldCount>;

// The fields of a line that has exactly three.
Fields SplitFields(std::string_view line) {
  Fields fields;
  for (std::string_view& field : fields) {
    const std::size_t tab = line.find('\t');
    field = line.substr(0, tab);
    // Without a further tab the rest of the line is the field and nothing remains. The fields are
    // views into the caller's line and are valid only while it stays unchanged.
    line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
  }
  return fields;
}

class Rows {
 public:
  Rows(calc::CurrentCalculator& calculator, std::FILE* out, std::FILE* err)
      : calculator_(calculator), out_(out), err_(err) {}

  // Writes the row's current (or nothing, when it fails) without its LF.
  // False when the output could not be written.
  bool Write(std::string_view line, unsigned long long line_number) {
    // Tabs plus one: an empty line counts as 1 field and "1\t2\t3\t" as 4. Both stop here, since
    // SplitFields would silently drop a fourth field.
    const auto field_count = static_cast<unsigned long long>(std::count(line.begin(), line.end(), '\t')) + 1;
    if (field_count != kFieldCount) {
      any_failed_ = true;
      std::fprintf(err_, "line %llu: expected %llu tab-separated fields, found %llu\n", line_number, kFieldCount,
                   field_count);
      // True although the row failed, because false is kept for output that cannot be written.
      return true;
    }
    const Fields fields = SplitFields(line);
    for (const std::string_view field : fields) {
      if (const auto note = ReadingNote(field)) {
        std::fprintf(err_, "line %llu: ", line_number);
        std::fwrite(note->data(), 1, note->size(), err_);  // the field's bytes as they are, NUL included
        std::fputc('\n', err_);
      }
    }
    try {
      const std::string_view current =
          calculator_.Press(calc::Text(fields[0]), calc::Text(fields[1]), calc::Text(fields[2])).View();
      return std::fwrite(current.data(), 1, current.size(), out_) == current.size();
    } catch (const calc::Exception& e) {
      any_failed_ = true;
      std::fprintf(err_, "line %llu: %s\n", line_number, e.what());
      return true;
    }
  }

  bool AnyFailed() const { return any_failed_; }

 private:
  calc::CurrentCalculator& calculator_;
  std::FILE* out_;
  std::FILE* err_;
  bool any_failed_ = false;
};

}  // namespace

int RunBatch(calc::CurrentCalculator& calculator, std::FILE* in, std::FILE* out, std::FILE* err) {
  LineReader reader(in);
  Rows rows(calculator, out, err);
  std::string line;
  unsigned long long line_number = 0;
  while (reader.Next(line)) {
    ++line_number;
    // Drops the CR of a CR LF line end, which would otherwise count as a passed-over character of
    // the third field and cause a note.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A failed write ends the run: nothing else would stop a reader gone away.
    if (!rows.Write(line, line_number) || std::fputc('\n', out) == EOF) return WriteFailed(err);
  }
  if (reader.Failed()) return ReadFailed(err);
  // Buffered output may fail only when it is flushed, so success is decided after this.
  if (std::fflush(out) != 0 || std::ferror(out) != 0) return WriteFailed(err);
  return rows.AnyFailed() ? kExitRowFailed : kExitDone;
}

}  // namespace ledcalc::cli
