/*
 * Checks a step that multiplies two operands, stores the product as a double and pushes it to
 * ResultEvent. An operand comes from its link, from a nonzero default or from the event itself.
 * The push and the later pull through ResultValue both send a real or a rounded integer, as
 * RealResult selects, while StoredResult keeps the unrounded product.
 */
#include "calc/math_step.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/bit_cast.h"
#include "calc/exception.h"
#include "calc/links.h"
#include "calc/values.h"
#include "tests/calc/test_elements.h"

namespace calc {
namespace {

using test_support::Bits;

class MathStepTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallLinkRoutines(); }
  void TearDown() override { UninstallLinkRoutines(); }
};

struct RealSource {
  double value = 0;
  void Fill(TData& v) { MakeReal(v, value); }
  TPointLink Link() { return MakeLink(Operation<&RealSource::Fill>, this, 0); }
};

struct Recorder {
  std::vector<TData> received;
  // Keeps a copy and leaves the value untouched, so tests can inspect what was pushed after
  // Calculate has returned.
  void Receive(TData& value) { received.push_back(value); }
  TPointLink Link() { return MakeLink(Operation<&Recorder::Receive>, this, 0); }
};

double FromBits(std::uint64_t bits) { return BitCast<double>(bits); }

TEST_F(MathStepTest, ProductIsRoundedToExtendedThenToDouble) {
  // The exact product lies just above a double tie; rounding to 64 bits
  // first lands on the tie, which then goes to even: one unit above the
  // product that plain double multiplication gives.
  RealSource first{FromBits(0x3FF7D521E9146F66)};
  RealSource second{FromBits(0x3FFC49F176C21677)};
  TVKMath step;
  step.RealResult = true;
  step.FirstOperandLink = first.Link();
  step.SecondOperandLink = second.Link();
  TData event;
  step.Calculate(event);
  // Compared as bits because the difference is a single last unit: plain double multiplication
  // would end in 5D instead of 5E.
  EXPECT_EQ(Bits(step.StoredResult), 0x4005118FB6E7755Eu);
}

TEST_F(MathStepTest, UnconnectedOperandsUseTheirDefaults) {
  Recorder recorder;
  TVKMath step;
  step.FirstDefault = 4;
  step.SecondDefault = 0.25;
  step.RealResult = true;
  step.ResultEvent = recorder.Link();
  TData event;
  MakeReal(event, 100);
  step.Calculate(event);
  EXPECT_EQ(step.StoredResult, 1);
  EXPECT_EQ(event.Kind, dkReal) << "nonzero defaults leave the event value alone";
  ASSERT_EQ(recorder.received.size(), 1u);
  EXPECT_EQ(recorder.received[0].Kind, dkReal);
  EXPECT_EQ(recorder.received[0].RealValue, 1);
}

TEST_F(MathStepTest, TwoOperandsTakeTwoValuesOfTheEvent) {
  TVKMath step;
  TData second;
  MakeInt(second, 3);
  TData event;
  MakeStr(event, "12");
  // The event is a chain of two values. The first operand reads the text "12" as a number and the
  // second takes the 3 behind it, giving 36; reading consumes the values, so the event ends up
  // null.
  event.NextValue = &second;
  step.Calculate(event);
  EXPECT_EQ(step.StoredResult, 36);
  EXPECT_EQ(event.Kind, dkNull);
}

TEST_F(MathStepTest, ResultTravelsAsRealOrAsRoundedInt) {
  struct Case {
    bool real_result;
    double product;
    std::uint8_t kind;
    std::int32_t int_value;
  };
  const Case cases[] = {
      {true, 2.5, dkReal, 0},
      {false, 2.5, dkInt, 2},
      {false, 3.5, dkInt, 4},
      {false, -2.5, dkInt, -2},
  };
  for (const Case& c : cases) {
    Recorder recorder;
    TVKMath step;
    step.FirstDefault = c.product;
    step.SecondDefault = 1;
    step.RealResult = c.real_result;
    step.ResultEvent = recorder.Link();
    TData event;
    step.Calculate(event);
    TData pulled;
    step.ResultValue(pulled);
    ASSERT_EQ(recorder.received.size(), 1u);
    // The pushed and the pulled value go through the same checks, so the two paths cannot differ
    // in how they convert the result.
    for (const TData& value : {recorder.received[0], pulled}) {
      EXPECT_EQ(value.Kind, c.kind) << c.product;
      if (c.real_result) {
        EXPECT_EQ(value.RealValue, c.product);
      } else {
        EXPECT_EQ(value.IntValue, c.int_value) << c.product;
      }
    }
    EXPECT_EQ(step.StoredResult, c.product) << "the stored result is never rounded";
  }
}

TEST_F(MathStepTest, ResultValueBeforeAnyRunIsZero) {
  TVKMath step;
  step.RealResult = true;
  TData value;
  step.ResultValue(value);
  EXPECT_EQ(value.Kind, dkReal);
  EXPECT_EQ(value.RealValue, 0);
}

TEST_F(MathStepTest, OverflowKeepsTheStoredResultAndPushesNothing) {
  Recorder recorder;
  RealSource first{2};
  RealSource second{3};
  TVKMath step;
  step.RealResult = true;
  step.FirstOperandLink = first.Link();
  step.SecondOperandLink = second.Link();
  step.ResultEvent = recorder.Link();
  TData event;
  step.Calculate(event);
  ASSERT_EQ(step.StoredResult, 6);

  // The sources are read again on every run, so changing them here is enough. The product, about
  // 1e310, still fits the extended range but exceeds the largest double, about 1.8e308, so it
  // fails when narrowed.
  first.value = 1e300;
  second.value = 1e10;
  try {
    step.Calculate(event);
    // Records a failure without leaving the test, so the checks after the handler still run.
    ADD_FAILURE() << "no overflow raised";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), kOverflowMessage);
  }
  EXPECT_EQ(step.StoredResult, 6);
  // The one delivery is the 6 from the first run; a failed run must raise before it stores or
  // pushes.
  EXPECT_EQ(recorder.received.size(), 1u);
}

}  // namespace
}  // namespace calc
