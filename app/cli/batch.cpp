#include "app/cli/batch.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/cli/line_reader.h"
#include "calc/exception.h"

namespace ledcalc::cli {

namespace {

constexpr std::size_t kFieldCount = 3;

// Splits at tabs into the three box texts; a missing field is the empty
// text and fields after the third are not read.
std::array<calc::Text, kFieldCount> SplitFields(std::string_view line) {
  std::array<calc::Text, kFieldCount> fields;
  for (calc::Text& field : fields) {
    const std::size_t tab = line.find('\t');
    field = calc::Text(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return fields;
}

}  // namespace

int RunBatch(CurrentCalculator& calculator, std::FILE* in, std::FILE* out, std::FILE* err) {
  LineReader reader(in);
  std::string line;
  std::uint64_t line_number = 0;
  bool any_overflow = false;
  while (reader.Next(line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto fields = SplitFields(line);
    try {
      const std::string_view current = calculator.Press(fields[0], fields[1], fields[2]).View();
      std::fwrite(current.data(), 1, current.size(), out);
    } catch (const calc::Exception& e) {
      any_overflow = true;
      std::fprintf(err, "line %llu: %s\n", static_cast<unsigned long long>(line_number), e.what());
    }
    std::fputc('\n', out);
  }
  if (reader.Failed()) {
    std::fputs("ledcalc-cli: cannot read the input\n", err);
    return 1;
  }
  if (std::fflush(out) != 0 || std::ferror(out) != 0) {
    std::fputs("ledcalc-cli: cannot write the output\n", err);
    return 1;
  }
  return any_overflow ? 1 : 0;
}

}  // namespace ledcalc::cli
