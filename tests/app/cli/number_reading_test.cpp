// What the command line reports of the lenient reading: which texts pass
// characters over, the used text it shows, and that this text reads to
// the very double the original does.
#include "app/cli/number_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/text_to_real.h"
#include "tests/calc/extended_bits.h"
#include "tests/calc/outcome.h"
#include "tests/calc/random_texts.h"

namespace ledcalc::cli {
namespace {

// The reason is printed when a row fails; the used text is what the reading must show for the
// text.
struct Case {
  const char* why;
  std::string text;
  std::string used;
};

TEST(NumberReading, TextsThatPassNothingOver) {
  // Passing nothing over does not mean the text comes back unchanged: the used text is put in a
  // plain form, so 007 becomes 7, .5 becomes 0.5 and an empty exponent is dropped. The exponent
  // 4294967306 is 2^32 + 10, which 32 bits would cut to 10, yet its digits are kept in full.
  const Case cases[] = {
      {"empty", "", "0"},
      {"integer", "220", "220"},
      {"fraction", "0.47", "0.47"},
      {"leading minus", "-5", "-5"},
      {"minus alone", "-", "-0"},
      {"trailing point", "5.", "5"},
      {"leading point", ".5", "0.5"},
      {"leading zeros", "007", "7"},
      {"capital exponent, signed", "1E-3", "1e-3"},
      {"plus sign of the exponent", "1e+2", "1e2"},
      {"empty exponent", "1e", "1"},
      {"exponent's sign alone", "1e-", "1"},
      {"no digits before the exponent", "e5", "0e5"},
      {"exponent that wraps around", "1e4294967306", "1e4294967306"},
  };
  for (const Case& c : cases) {
    const NumberReading reading = ReadNumberText(c.text);
    EXPECT_FALSE(reading.passes_over) << c.why << ": \"" << c.text << '"';
    EXPECT_EQ(reading.used, c.used) << c.why;
    EXPECT_EQ(ReadingNote(c.text), std::nullopt) << c.why;
  }
}

TEST(NumberReading, TextsThatPassCharactersOver) {
  // In 0,47 the comma is dropped and then the leading zero, which leaves 47. In --version the
  // first minus counts, the e opens an exponent and the r ends it before any digit, so -0 remains.
  // The 0x1A literal is split because the hex escape would otherwise take in the digits of 220.
  const Case cases[] = {
      {"comma", "0,47", "47"},
      {"comma", "1,5", "15"},
      {"space", "1 000", "1000"},
      {"trailing space", "220 ", "220"},
      {"second point ends the number", "1.2.3", "1.2"},
      {"second point at the end", "1.2.", "1.2"},
      {"minus not first", " -5", "5"},
      {"second minus", "--5", "-5"},
      {"plus", "+5", "5"},
      {"Cyrillic letter", "220\xC2", "220"},
      {"letters only", "abc", "0"},
      {"letters before the exponent", "12abe3", "12e3"},
      {"exponent ends at a point", "1e2.5", "1e2"},
      {"exponent ends at a letter", "1ex", "1"},
      {"exponent's second sign", "1e--3", "1"},
      {"exponent's leading zeros", "1e007x", "1e7"},
      {"an option-like text", "--version", "-0"},
      {"a header word", "voltage", "0"},
      {"comma in the fraction", "0.4,7", "0.47"},
      {"0x1A byte", "\x1A" "220", "220"},
  };
  for (const Case& c : cases) {
    const NumberReading reading = ReadNumberText(c.text);
    EXPECT_TRUE(reading.passes_over) << c.why << ": \"" << c.text << '"';
    EXPECT_EQ(reading.used, c.used) << c.why;
  }
}

TEST(NumberReading, NoteQuotesTheTextAndShowsWhatWasRead) {
  EXPECT_EQ(ReadingNote("0,47"), "note: \"0,47\" read as 47");
  EXPECT_EQ(ReadingNote("1.2.3"), "note: \"1.2.3\" read as 1.2");
  // The length 3 keeps the NUL and the 2 behind it, where a plain literal would stop at the NUL.
  // The literal is split because \02 would be a single octal escape.
  const std::string with_nul("2\0" "2", 3);
  EXPECT_EQ(ReadingNote(with_nul), "note: \"" + with_nul + "\" read as 22");
}

// Compares bits, not values, since 0 and -0 are equal as doubles although their bits differ.
calc::Outcome<std::uint64_t> ReadBits(const std::string& text) {
  return calc::Capture([&] { return calc::DoubleBits(calc::TextToReal(calc::Text(text))); });
}

// Were the used text read differently from the original, the note would
// name a number that is not the one the row was computed from.
TEST(NumberReading, UsedTextReadsToTheSameDouble) {
  calc::RandomTexts texts(20261218);
  int passing_over = 0;
  for (int i = 0; i < 100'000; ++i) {
    const std::string text = texts.NextText();
    const NumberReading reading = ReadNumberText(text);
    ASSERT_EQ(ReadBits(reading.used), ReadBits(text)) << '"' << text << "\" used as \"" << reading.used << '"';
    // Reading the used text again must change nothing: 0,47 gives 47, and 47 gives 47.
    const NumberReading again = ReadNumberText(reading.used);
    ASSERT_FALSE(again.passes_over) << reading.used;
    ASSERT_EQ(again.used, reading.used);
    passing_over += reading.passes_over ? 1 : 0;
  }
  // Without this floor, more than a tenth of the texts, the loop could succeed on texts that have
  // nothing to pass over.
  EXPECT_GT(passing_over, 10'000) << "the random texts exercise the passing over";
}

}  // namespace
}  // namespace ledcalc::cli
