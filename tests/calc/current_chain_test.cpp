/*
 * Drives the current calculation from three typed texts to the shown text and checks each step's
 * stored double bit for bit. A button press passes through a splitter to four math steps, which
 * compute voltage * 6.28, * frequency, * capacitance and * 0.001, each from the result of the step
 * before. Links carry values only while the link routines are installed, so every test installs
 * them before a press and uninstalls them at the end. The overflow tests rely on results staying
 * in the steps between presses, which shows exactly where a press stopped.
 */
#include "calc/current_chain.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/current_calculator.h"
#include "calc/exception.h"
#include "calc/links.h"
#include "calc/text_boxes.h"
#include "tests/calc/test_elements.h"

namespace calc {
namespace {

using test_support::Bits;
using test_support::TestButton;

// The chain built the way the window's composition builds it: each element
// its own object, created in the window's interleaved order, configured
// right after creation, then linked.
class CurrentChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ConfigureVoltageStep(voltage_step);
    ConfigureFrequencyStep(frequency_step);
    ConfigureCapacitanceStep(capacitance_step);
    ConfigureStepSplitter(step_splitter);
    ConfigureScaleStep(scale_step);
    // Both lists are positional. The three text links share one type, as do the math steps, so a
    // swapped pair would still compile and feed the wrong operand.
    ConnectCurrentChain({voltage_step, frequency_step, capacitance_step, step_splitter, scale_step},
                        {voltage_edit.CurrentTextLink(), frequency_edit.CurrentTextLink(),
                         capacitance_edit.CurrentTextLink(), calc_button.Pressed, current_edit.ShowValueLink()});
    InstallLinkRoutines();
  }
  void TearDown() override { UninstallLinkRoutines(); }

  void Type(const char* voltage, const char* frequency, const char* capacitance) {
    voltage_edit.SetText(voltage);
    frequency_edit.SetText(frequency);
    capacitance_edit.SetText(capacitance);
  }

  // Members are constructed in declaration order, so the order of these lines is the interleaved
  // creation order described above; regrouping them by type would change it.
  InputBox voltage_edit, frequency_edit, capacitance_edit;
  TVKMath voltage_step, frequency_step, capacitance_step;
  TestButton calc_button;
  TVKHub step_splitter;
  TVKMath scale_step;
  OutputBox current_edit;
};

TEST_F(CurrentChainTest, StepsCarryTheirSettings) {
  struct Case {
    const char* name;
    const TVKMath& step;
    std::uint64_t first_default;
    std::uint64_t second_default;
  };
  // The two non-zero defaults are the doubles nearest to 6.28 and 0.001, the chain's constant
  // factors. The zero defaults are compared as bits too, so -0.0 would not pass.
  const Case cases[] = {
      {"VoltageStep", voltage_step, Bits(0.0), 0x40191EB851EB851F},
      {"FrequencyStep", frequency_step, Bits(0.0), Bits(0.0)},
      {"CapacitanceStep", capacitance_step, Bits(0.0), Bits(0.0)},
      {"ScaleStep", scale_step, Bits(0.0), 0x3F50624DD2F1A9FC},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bits(c.step.FirstDefault), c.first_default) << c.name;
    EXPECT_EQ(Bits(c.step.SecondDefault), c.second_default) << c.name;
    EXPECT_TRUE(c.step.RealResult) << c.name;
    EXPECT_EQ(Bits(c.step.StoredResult), Bits(0.0)) << c.name;
  }
  EXPECT_EQ(step_splitter.OutputCount(), 4);
}

TEST_F(CurrentChainTest, EachPressComputesTheCurrentWithItsIntermediateDoubles) {
  using Bits64 = std::optional<std::uint64_t>;
  // An empty optional leaves that step's result unchecked; the shown text is checked for every
  // row.
  struct Case {
    const char* voltage;
    const char* frequency;
    const char* capacitance;
    const char* shown;
    Bits64 r1, r2, r3, r4;
  };
  // First row: 220 * 6.28 = 1381.6 (r1), * 50 = 69080 (r2), * 0.47 = 32467.6 (r3), * 0.001 =
  // 32.4676 (r4). The comma in "0,47" is not a decimal separator: the text counts as 47, hence
  // 3246.76. Empty texts count as zero.
  const Case cases[] = {
      {"220", "50", "0.47", "32.4676", 0x4095966666666667, 0x40F0DD8000000000, 0x40DFB4E666666667,
       0x40403BDA5119CE08},
      {"220", "50", "1", "69.08", {}, {}, {}, 0x4051451EB851EB85},
      {"230", "50", "1", "72.22", 0x409691999999999A, {}, {}, 0x40520E147AE147AE},
      {"230", "50", "0.33", "23.8326", {}, {}, 0x40D7462666666668, 0x4037D525460AA64E},
      {"127", "60", "2.2", "105.27792", {}, {}, {}, 0x405A51C970F7B9E2},
      {"220", "60", "0.68", "56.36928", {}, 0x40F43D0000000001, {}, 0x404C2F4491298892},
      {"1", "1", "1", "0.00628", {}, {}, {}, 0x3F79B90EA9E6EEB7},
      {"220", "50", "1e-3", "0.06908", {}, {}, {}, 0x3FB1AF3A14CEC41E},
      {"220", "50", "0,47", "3246.76", {}, {}, {}, 0x40A95D851EB851EC},
      {"-220", "50", "0.47", "-32.4676", 0xC095966666666667, 0xC0F0DD8000000000, 0xC0DFB4E666666667,
       0xC0403BDA5119CE08},
      {"", "", "", "0", Bits(0.0), Bits(0.0), Bits(0.0), Bits(0.0)},
      {"220", "50", "", "0", 0x4095966666666667, 0x40F0DD8000000000, Bits(0.0), Bits(0.0)},
  };
  // All rows run on the same elements, so a result left over from the row before would show up,
  // most clearly in the rows that expect zeros after non-zero ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.voltage) + " V, " + c.frequency + " Hz, " + c.capacitance + " uF");
    Type(c.voltage, c.frequency, c.capacitance);
    calc_button.Press();
    EXPECT_EQ(current_edit.ShownText(), c.shown);
    if (c.r1) {
      EXPECT_EQ(Bits(voltage_step.StoredResult), *c.r1) << "r1";
    }
    if (c.r2) {
      EXPECT_EQ(Bits(frequency_step.StoredResult), *c.r2) << "r2";
    }
    if (c.r3) {
      EXPECT_EQ(Bits(capacitance_step.StoredResult), *c.r3) << "r3";
    }
    if (c.r4) {
      EXPECT_EQ(Bits(scale_step.StoredResult), *c.r4) << "r4";
    }
  }
}

TEST_F(CurrentChainTest, OverflowStopsTheChainAtItsStep) {
  // A normal press first, so that the steps and the output box hold known values that the failing
  // press could overwrite.
  Type("220", "50", "0.47");
  calc_button.Press();
  ASSERT_EQ(current_edit.ShownText(), "32.4676");

  // 1e300 * 6.28 = 6.28e300 still fits a double, but * 1e10 gives 6.28e310, beyond the limit of
  // about 1.8e308, so the second step is the one that fails.
  Type("1e300", "1e10", "1");
  // Written out instead of EXPECT_THROW because the message is checked as well.
  try {
    calc_button.Press();
    ADD_FAILURE() << "no overflow raised";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), kOverflowMessage);
  }
  EXPECT_GT(voltage_step.StoredResult, 6.27e300) << "the step before the overflow kept this press's result";
  EXPECT_LT(voltage_step.StoredResult, 6.29e300);
  EXPECT_EQ(Bits(frequency_step.StoredResult), 0x40F0DD8000000000u) << "the overflowing step stored nothing";
  EXPECT_EQ(Bits(capacitance_step.StoredResult), 0x40DFB4E666666667u) << "later steps did not run";
  EXPECT_EQ(Bits(scale_step.StoredResult), 0x40403BDA5119CE08u);
  EXPECT_EQ(current_edit.ShownText(), "32.4676");

  Type("230", "50", "1");
  calc_button.Press();
  EXPECT_EQ(current_edit.ShownText(), "72.22") << "the next press computes afresh";
}

TEST_F(CurrentChainTest, OverflowInABoxTextStopsBeforeItsStep) {
  // 1e309 is too large for a double before any multiplication. The voltage step has already stored
  // 1381.6 by then, so a box's text is converted only when its step needs it.
  Type("220", "1e309", "1");
  EXPECT_THROW(calc_button.Press(), Exception);
  EXPECT_EQ(Bits(voltage_step.StoredResult), 0x4095966666666667u);
  EXPECT_EQ(Bits(frequency_step.StoredResult), Bits(0.0));
  EXPECT_EQ(current_edit.ShownText(), "");
}

TEST_F(CurrentChainTest, EveryPressRecomputesAllStepsFromTheCurrentTexts) {
  Type("220", "50", "0.47");
  calc_button.Press();
  calc_button.Press();
  EXPECT_EQ(current_edit.ShownText(), "32.4676") << "pressing twice shows the same text";

  // No step yields -1 for these texts, so a step that was skipped because its own input had not
  // changed would be caught by the leftover -1.
  voltage_step.StoredResult = frequency_step.StoredResult = capacitance_step.StoredResult = -1;
  scale_step.StoredResult = -1;
  capacitance_edit.SetText("1");
  calc_button.Press();
  EXPECT_EQ(Bits(voltage_step.StoredResult), 0x4095966666666667u);
  EXPECT_EQ(Bits(frequency_step.StoredResult), 0x40F0DD8000000000u);
  EXPECT_EQ(Bits(scale_step.StoredResult), 0x4051451EB851EB85u);
  EXPECT_EQ(current_edit.ShownText(), "69.08");
}

TEST_F(CurrentChainTest, NothingRunsBeforeTheLinkRoutinesAreInstalled) {
  // TearDown uninstalls a second time after this test, so uninstalling has to tolerate being
  // repeated.
  UninstallLinkRoutines();
  Type("220", "50", "0.47");
  calc_button.Press();
  EXPECT_EQ(current_edit.ShownText(), "");
  EXPECT_EQ(scale_step.StoredResult, 0);
}

TEST(CurrentChainConvenience, RunsTheSameChain) {
  InputBox voltage{"220"}, frequency{"50"}, capacitance{"0.47"};
  OutputBox current;
  CurrentChain chain(voltage.CurrentTextLink(), frequency.CurrentTextLink(), capacitance.CurrentTextLink(),
                     current.ShowValueLink());
  // No fixture here, so the test installs the routines itself, after the links were made. It
  // uninstalls them before the expectations, which read only stored values.
  InstallLinkRoutines();
  chain.Press();
  UninstallLinkRoutines();
  EXPECT_EQ(current.ShownText(), "32.4676");
  EXPECT_EQ(Bits(chain.FrequencyStep.StoredResult), 0x40F0DD8000000000u);
}

// The calculator the command line presses: each press types all three texts
// afresh, and an overflowing press leaves the last shown text in place.
TEST(CurrentCalculator, EachPressShowsItsOwnTextsAndAnOverflowKeepsTheLast) {
  CurrentCalculator calculator;
  InstallLinkRoutines();
  EXPECT_EQ(calculator.Press("220", "50", "0.47").View(), "32.4676");
  // Kept as a reference across the failing press, to see whether the text handed out earlier
  // survives it.
  const Text& shown = calculator.Press("230", "50", "1");
  EXPECT_EQ(shown.View(), "72.22");
  EXPECT_THROW(calculator.Press("1e300", "1e10", "1"), Exception);
  EXPECT_EQ(shown.View(), "72.22");
  EXPECT_EQ(calculator.Press("", "50", "1").View(), "0") << "an empty text reads as zero";
  UninstallLinkRoutines();
}

}  // namespace
}  // namespace calc
