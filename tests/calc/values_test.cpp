/*
 * Checks how tagged values are built, converted, pulled as operands and pushed as events. An
 * operand read asks a connected source first, then takes a default that is not zero or empty, and
 * only then consumes the event's own value. Source and Consumer stand at the two ends of a link:
 * one counts and answers pulls, the other records pushes and nulls what it was given. Pulls and
 * pushes run through routines installed for the whole program, so the fixture installs them before
 * each test and removes them afterwards.
 */
#include "calc/values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/code_address.h"
#include "calc/exception.h"
#include "calc/links.h"
#include "tests/calc/test_elements.h"

namespace calc {
namespace {

using test_support::Bits;

// The installed routines are shared state. Some tests uninstall them midway, so each test starts
// with a new installation, and TearDown may uninstall a second time.
class ValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallLinkRoutines(); }
  void TearDown() override { UninstallLinkRoutines(); }
};

// A value output that answers with a fixed value, or leaves the value as
// the puller handed it when `answer` is empty.
struct Source {
  // When false, Fill only counts the pull, so the test sees whatever value the puller started
  // with.
  bool answers = true;
  TData answer;
  int fetches = 0;
  void Fill(TData& value) {
    ++fetches;
    if (answers) value = answer;
  }
  // The link holds this object's address, so the Source must outlive every pull through it.
  TPointLink Link() { return MakeLink(Operation<&Source::Fill>, this, 0); }
};

// An event operation that records what it was pushed and, like an operand
// read, consumes it.
struct Consumer {
  std::vector<TData> received;
  // The copy is recorded before the value is nulled. Nulling then reveals whether the sender
  // passed its own value or a copy: after EmitValue the sender sees dkNull, after EmitCopy it does
  // not.
  void Receive(TData& value) {
    received.push_back(value);
    MakeNull(value);
  }
  TPointLink Link() { return MakeLink(Operation<&Consumer::Receive>, this, 0); }
};

TData Real(double v) {
  TData value;
  return MakeReal(value, v);
}
TData Int(std::int32_t v) {
  TData value;
  return MakeInt(value, v);
}
TData Str(const char* v) {
  TData value;
  return MakeStr(value, v);
}
// Sets the kind alone and leaves the content at its defaults. This reaches kinds that the Make
// functions used here do not give, such as dkUnlinked, the unlisted 3, or a kind with the
// forwarding flag added.
TData OfKind(std::uint8_t kind) {
  TData value;
  value.Kind = kind;
  return value;
}

// A handler address that is not null but lies one below the lowest code address. Links must treat
// it as unconnected, since calling it would jump to an address that holds no code.
const TPointLink kBelowThreshold{reinterpret_cast<THandler>(kLowestCodeAddress - 1), nullptr, 0};

TEST_F(ValuesTest, MakeSetsKindAndContentAndClearsBothReferencesOnly) {
  TPointLink link;
  TData next;
  TData value;
  value.IntValue = 5;
  value.StrValue = "kept";
  value.RealValue = 1.5;

  value.ForwardLink = &link;
  value.NextValue = &next;
  MakeReal(value, 2.5);
  EXPECT_EQ(value.Kind, dkReal);
  EXPECT_EQ(value.RealValue, 2.5);
  EXPECT_EQ(value.ForwardLink, nullptr);
  EXPECT_EQ(value.NextValue, nullptr);
  EXPECT_EQ(value.IntValue, 5);  // content of other kinds stays, unread
  EXPECT_EQ(value.StrValue, "kept");

  // MakeReal has just cleared both references, so they are set again; otherwise the checks after
  // MakeNull would pass without it doing anything.
  value.ForwardLink = &link;
  value.NextValue = &next;
  MakeNull(value);
  EXPECT_EQ(value.Kind, dkNull);
  EXPECT_EQ(value.ForwardLink, nullptr);
  EXPECT_EQ(value.NextValue, nullptr);
  EXPECT_EQ(value.RealValue, 2.5);

  EXPECT_EQ(MakeInt(value, -3).Kind, dkInt);
  EXPECT_EQ(value.IntValue, -3);
  EXPECT_TRUE(IsInt(value));
  MakeStr(value, "220");
  EXPECT_EQ(value.Kind, dkStr);
  EXPECT_EQ(value.StrValue, "220");
  EXPECT_FALSE(IsInt(value));
}

// The count follows the holders: text and value make 2, the copy makes 3, and the end of the inner
// block brings it back to 2. Equal data pointers show that the characters themselves were not
// duplicated.
TEST_F(ValuesTest, CopyingAValueSharesItsText) {
  Text text("0.47");
  TData value = Str("");
  MakeStr(value, text);
  EXPECT_EQ(text.ShareCount(), 2);
  {
    TData copy = value;
    EXPECT_EQ(text.ShareCount(), 3);
    EXPECT_EQ(copy.StrValue.View().data(), text.View().data());
  }
  EXPECT_EQ(text.ShareCount(), 2);
}

TEST_F(ValuesTest, ToIntByKind) {
  struct Case {
    const char* why;
    TData value;
    std::int32_t expected;
  };
  // Reals round to the nearest integer with ties to even, then keep the low 32 bits: 2^31 has only
  // the top bit set, which is INT32_MIN. Kinds without content give 0 and raise nothing.
  const Case cases[] = {
      {"int as is", Int(-7), -7},
      {"text through TextToInt", Str("12abc"), 12},
      {"empty text", Str(""), 0},
      {"real, tie to even down", Real(2.5), 2},
      {"real, tie to even up", Real(3.5), 4},
      {"real, negative tie", Real(-2.5), -2},
      {"real, nearest", Real(-7.6), -8},
      {"real keeps the low 32 bits of 2^32 + 2", Real(4294967298.0), 2},
      {"real 2^31 wraps to the lowest int", Real(2147483648.0), INT32_MIN},
      {"null", OfKind(dkNull), 0},
      {"unlinked", OfKind(dkUnlinked), 0},
      {"a kind no conversion lists", OfKind(3), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ToInt(c.value), c.expected) << c.why;
}

// Results are compared as bits, so the sign of -0.0 must survive. The last row shows that the
// whole Kind byte is compared without masking the flag: dkReal with kForwardFlag is not read as a
// real and gives 0.
TEST_F(ValuesTest, ToRealByKind) {
  struct Case {
    const char* why;
    TData value;
    std::uint64_t expected_bits;
  };
  const Case cases[] = {
      {"int exactly", Int(INT32_MIN), Bits(-2147483648.0)},
      {"text through TextToReal, not the nearest double", Str("0.47"), 0x3FDE147AE147AE15},
      {"empty text", Str(""), Bits(0.0)},
      {"real as is", Real(-0.0), Bits(-0.0)},
      {"null", OfKind(dkNull), Bits(0.0)},
      {"unlinked", OfKind(dkUnlinked), Bits(0.0)},
      {"forwarding flag set is no kind", OfKind(dkReal | kForwardFlag), Bits(0.0)},
  };
  for (const Case& c : cases) EXPECT_EQ(Bits(ToReal(c.value)), c.expected_bits) << c.why;
}

TEST_F(ValuesTest, ToStrByKind) {
  // The lowest int has no positive counterpart in 32 bits, so a conversion that simply negated it
  // first would overflow.
  EXPECT_EQ(ToStr(Int(INT32_MIN)), "-2147483648");
  EXPECT_EQ(ToStr(Real(-32.467600000000004)), "-32.4676");
  EXPECT_EQ(ToStr(OfKind(dkNull)), "");
  EXPECT_EQ(ToStr(OfKind(dkUnlinked)), "");

  Text text("220");
  TData value = Str("");
  MakeStr(value, text);
  const Text shown = ToStr(value);
  EXPECT_EQ(shown.View().data(), text.View().data()) << "a text value is handed on shared";
}

TEST_F(ValuesTest, ConversionFailuresPassThrough) {
  TData huge = Str("1e309");
  EXPECT_THROW(ToReal(huge), Exception);
  try {
    // An empty link and a zero default make ReadReal turn to the event value itself. It must
    // convert before it consumes, so that the overflow leaves the event intact.
    ReadReal(huge, TPointLink{}, 0);
    ADD_FAILURE() << "no overflow raised";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), kOverflowMessage);
  }
  EXPECT_EQ(huge.Kind, dkStr) << "a read that failed consumed nothing";
}

// Null and unlinked answers differ. Null from a connected source is a real answer and converts to
// 0, even with a default of 6.28. Unlinked means no answer, so the read goes on to the default
// and, if that is zero, to the event. The event turns null only in the rows where its own value
// was used.
TEST_F(ValuesTest, ReadRealOperandRules) {
  struct Case {
    const char* why;
    bool connected;
    bool source_answers;
    TData source_value;
    double default_value;
    TData event;
    double expected;
    std::uint8_t event_kind_after;
  };
  const Case cases[] = {
      {"nonzero default beats the event value", false, false, {}, 6.28, Str("12"), 6.28, dkStr},
      {"zero default, null event", false, false, {}, 0, OfKind(dkNull), 0, dkNull},
      {"zero default lets the event through and consumes it", false, false, {}, 0, Str("12"), 12, dkNull},
      {"connected source answering null gives 0, not the default", true, true, OfKind(dkNull), 6.28, Str("12"), 0,
       dkStr},
      {"source answering unlinked falls back to the default", true, true, OfKind(dkUnlinked), 6.28, Str("12"), 6.28,
       dkStr},
      {"source answering unlinked, zero default: event value", true, true, OfKind(dkUnlinked), 0, Int(5), 5, dkNull},
      {"source that leaves the fresh value: null, so 0", true, false, {}, 6.28, Int(5), 0, dkInt},
      {"source text is converted", true, true, Str("220"), 6.28, Int(5), 220, dkInt},
  };
  for (const Case& c : cases) {
    Source source{c.source_answers, c.source_value};
    // The read may consume the event, so it works on a copy of the row's value.
    TData event = c.event;
    const TPointLink link = c.connected ? source.Link() : TPointLink{};
    EXPECT_EQ(ReadReal(event, link, c.default_value), c.expected) << c.why;
    EXPECT_EQ(event.Kind, c.event_kind_after) << c.why;
    // A connected source is pulled exactly once, even when its answer is then set aside for the
    // default or the event.
    EXPECT_EQ(source.fetches, c.connected ? 1 : 0) << c.why;
  }
}

// Each read moves the next value into the event: it starts as "12", becomes the real 2.5 linked to
// third, then the int 3 with nothing behind it, and finally null, which reads as 0. The chain is
// held by plain pointers, so second and third must live until the last read.
TEST_F(ValuesTest, ReadRealTakesSuccessiveValuesOfAMultiValueEvent) {
  TData third = Int(3);
  TData second = Real(2.5);
  second.NextValue = &third;
  TData event = Str("12");
  event.NextValue = &second;

  EXPECT_EQ(ReadReal(event, TPointLink{}, 0), 12);
  EXPECT_EQ(event.Kind, dkReal);
  EXPECT_EQ(event.NextValue, &third) << "the next value's own NextValue moves up with it";
  EXPECT_EQ(ReadReal(event, TPointLink{}, 0), 2.5);
  EXPECT_EQ(ReadReal(event, TPointLink{}, 0), 3);
  EXPECT_EQ(event.Kind, dkNull);
  EXPECT_EQ(ReadReal(event, TPointLink{}, 0), 0);
  EXPECT_EQ(second.Kind, dkReal) << "the values behind the event are not touched";
}

// With no next value to move up, consuming leaves null, so the second read gives 0 instead of 12
// again.
TEST_F(ValuesTest, ReadRealSingleValueIsUsedOnce) {
  TData event = Str("12");
  EXPECT_EQ(ReadReal(event, TPointLink{}, 0), 12);
  EXPECT_EQ(ReadReal(event, TPointLink{}, 0), 0);
}

// The link still counts as connected when no routine is installed, so the default of 6.28 is not
// used. The read converts its own fresh value, which nothing has filled.
TEST_F(ValuesTest, ReadRealBeforeTheRoutinesAreInstalledPullsNothing) {
  UninstallLinkRoutines();
  Source source{true, Str("220")};
  TData event;
  EXPECT_EQ(ReadReal(event, source.Link(), 6.28), 0) << "the do-nothing pull leaves the fresh value null";
  EXPECT_EQ(source.fetches, 0);
}

// The same order as for ReadReal, with the empty text in the part of the zero default. The event
// stays the int 7 through four reads and is consumed only by the fifth, which has neither a link
// nor a default; the sixth finds it null.
TEST_F(ValuesTest, ReadStrOperandRules) {
  Source text_source{true, Str("220")};
  Source real_source{true, Real(-32.467600000000004)};
  Source unlinked_source{true, OfKind(dkUnlinked)};

  TData event = Int(7);
  EXPECT_EQ(ReadStr(event, text_source.Link(), "default"), "220");
  EXPECT_EQ(ReadStr(event, real_source.Link(), ""), "-32.4676");
  EXPECT_EQ(event.Kind, dkInt);

  EXPECT_EQ(ReadStr(event, unlinked_source.Link(), "default"), "default");
  EXPECT_EQ(ReadStr(event, TPointLink{}, "default"), "default");
  EXPECT_EQ(event.Kind, dkInt) << "a non-empty default beats the event value";

  EXPECT_EQ(ReadStr(event, TPointLink{}, ""), "7");
  EXPECT_EQ(event.Kind, dkNull);
  EXPECT_EQ(ReadStr(event, TPointLink{}, ""), "");
}

// The real 0.5 moves up after "first" is taken and is converted to text on its own read, so the
// values of one event may differ in kind.
TEST_F(ValuesTest, ReadStrConsumesLikeReadReal) {
  TData second = Real(0.5);
  TData event = Str("first");
  event.NextValue = &second;
  EXPECT_EQ(ReadStr(event, TPointLink{}, ""), "first");
  EXPECT_EQ(ReadStr(event, TPointLink{}, ""), "0.5");
  EXPECT_EQ(ReadStr(event, TPointLink{}, ""), "");
}

// ReadValue fills the caller's value in place and has no default to fall back on. The dkUnlinked
// mark is how a caller tells a missing link from a source that left the value alone.
TEST_F(ValuesTest, ReadValueMarksAnUnconnectedLink) {
  Source leaves{false, {}};
  TData value = Int(4);
  ReadValue(value, leaves.Link());
  EXPECT_EQ(value.Kind, dkInt) << "a connected source that fills nothing leaves the caller's kind";

  Source answers{true, Str("x")};
  ReadValue(value, answers.Link());
  EXPECT_EQ(value.Kind, dkStr);

  ReadValue(value, TPointLink{});
  EXPECT_EQ(value.Kind, dkUnlinked);
  // The previous call already left dkUnlinked, so the kind is reset; otherwise the next check
  // would pass even if nothing were marked.
  value = Int(4);
  ReadValue(value, kBelowThreshold);
  EXPECT_EQ(value.Kind, dkUnlinked);
}

// ReadInt takes neither an event nor a default, so an unconnected link gives 0 through the
// conversion of an unlinked value. The 3.5 is a tie and goes to the even 4.
TEST_F(ValuesTest, ReadIntConvertsThePulledValue) {
  Source real{true, Real(3.5)};
  Source text{true, Str("-12")};
  EXPECT_EQ(ReadInt(real.Link()), 4);
  EXPECT_EQ(ReadInt(text.Link()), -12);
  EXPECT_EQ(ReadInt(TPointLink{}), 0);
}

// Both receivers null what they are given. If they shared the sender's value, the second would
// receive dkNull instead of "12".
TEST_F(ValuesTest, EmitCopyLeavesTheSendersValueAsItWas) {
  Consumer first, second;
  TData value = Str("12");
  EmitCopy(first.Link(), value);
  EmitCopy(second.Link(), value);
  ASSERT_EQ(first.received.size(), 1u);
  ASSERT_EQ(second.received.size(), 1u);
  EXPECT_EQ(second.received[0].Kind, dkStr);
  EXPECT_EQ(second.received[0].StrValue, "12");
  EXPECT_EQ(value.Kind, dkStr);
}

TEST_F(ValuesTest, EmitValuePushesTheCallersOwnValue) {
  Consumer consumer;
  TData value = Int(9);
  EmitValue(consumer.Link(), value);
  ASSERT_EQ(consumer.received.size(), 1u);
  EXPECT_EQ(consumer.received[0].IntValue, 9);
  EXPECT_EQ(value.Kind, dkNull) << "the receiver's change comes back";
}

// One consumer takes all four pushes, so the recorded order must match the order of the calls.
TEST_F(ValuesTest, EmitBuildsAFreshValueOfEachKind) {
  Consumer consumer;
  EmitInt(consumer.Link(), -4);
  EmitReal(consumer.Link(), 0.25);
  EmitStr(consumer.Link(), "a");
  EmitNull(consumer.Link());
  ASSERT_EQ(consumer.received.size(), 4u);
  EXPECT_EQ(consumer.received[0].Kind, dkInt);
  EXPECT_EQ(consumer.received[0].IntValue, -4);
  EXPECT_EQ(consumer.received[1].Kind, dkReal);
  EXPECT_EQ(consumer.received[1].RealValue, 0.25);
  EXPECT_EQ(consumer.received[2].Kind, dkStr);
  EXPECT_EQ(consumer.received[2].StrValue, "a");
  EXPECT_EQ(consumer.received[3].Kind, dkNull);
  // The recorded copies keep the reference fields as pushed, so null here means that no Emit
  // function passed on a stray forward link or next value.
  for (const TData& value : consumer.received) {
    EXPECT_EQ(value.ForwardLink, nullptr);
    EXPECT_EQ(value.NextValue, nullptr);
  }
}

TEST_F(ValuesTest, PushesGoThroughTheSlot) {
  UninstallLinkRoutines();
  Consumer consumer;
  TData value = Int(1);
  EmitValue(consumer.Link(), value);
  EmitCopy(consumer.Link(), value);
  EmitReal(consumer.Link(), 1);
  EXPECT_TRUE(consumer.received.empty());
  // The consumer would have nulled the value, so dkInt confirms that EmitValue reached nobody.
  EXPECT_EQ(value.Kind, dkInt);

  InstallLinkRoutines();
  EmitReal(kBelowThreshold, 1);  // must not call through the bogus address
  EmitReal(consumer.Link(), 1);
  // A count of exactly one also shows that the pushes made while nothing was installed were
  // dropped, not kept for later.
  EXPECT_EQ(consumer.received.size(), 1u);
}

// Add is static because a TMethod pairs a plain function address with an untyped target, which it
// casts back to count the call.
struct Adder {
  int calls = 0;
  static std::intptr_t Add(void* target, std::intptr_t first, std::intptr_t second) {
    ++static_cast<Adder*>(target)->calls;
    return first + second;
  }
};

TEST_F(ValuesTest, CallIfLinkedCallsOnlyAConnectedEntry) {
  Adder adder;
  EXPECT_EQ(CallIfLinked(2, 3, TMethod{&Adder::Add, &adder}), 5);
  EXPECT_EQ(adder.calls, 1);
  EXPECT_EQ(CallIfLinked(2, 3, TMethod{}), 0);
  // The target is valid here and only the entry is too low, so the result of 0 and the unchanged
  // count come from the check on the entry address.
  const TMethod low{reinterpret_cast<TMethodEntry>(kLowestCodeAddress - 1), &adder};
  EXPECT_EQ(CallIfLinked(2, 3, low), 0);
  EXPECT_EQ(adder.calls, 1);
}

}  // namespace
}  // namespace calc
