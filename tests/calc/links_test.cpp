/*
 * Checks how values travel through links. EmitSlot and FetchSlot depend on the installed routines,
 * while Emit and Fetch are called directly and work without them. All of them end in the link's
 * handler, called on its target, unless the handler's address is too low to count as connected.
 */
#include "calc/links.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/code_address.h"

namespace calc {
namespace {

struct Recorder {
  std::vector<int> calls;
  void Receive(TData& value) { calls.push_back(value.IntValue); }
};

class LinksTest : public ::testing::Test {
 protected:
  // Installation is shared by the whole program, and the first test needs it absent, so it must
  // not outlast a test.
  void TearDown() override { UninstallLinkRoutines(); }
};

TEST_F(LinksTest, PushesAndPullsDoNothingUntilInstalled) {
  Recorder recorder;
  TPointLink link = MakeLink(Operation<&Recorder::Receive>, &recorder, 0);
  TData value;
  value.IntValue = 7;
  EmitSlot(link, value);
  FetchSlot(link, value);
  EXPECT_TRUE(recorder.calls.empty());

  InstallLinkRoutines();
  EmitSlot(link, value);
  FetchSlot(link, value);
  // The two 7s are one push and one pull, since both directions call the same handler; the calls
  // made before installation left no trace.
  EXPECT_EQ(recorder.calls, (std::vector<int>{7, 7}));
}

TEST_F(LinksTest, HandlerBelowTheConnectedThresholdIsUnconnected) {
  TPointLink zero{};
  // One below the limit is the highest address still treated as unconnected, and the next link
  // sits exactly on the limit, so the pair pins the comparison.
  TPointLink low{reinterpret_cast<THandler>(kLowestCodeAddress - 1), nullptr, 0};
  TPointLink threshold{reinterpret_cast<THandler>(kLowestCodeAddress), nullptr, 0};
  EXPECT_FALSE(IsConnected(zero));
  EXPECT_FALSE(IsConnected(low));
  EXPECT_TRUE(IsConnected(threshold));

  TData value;
  value.Kind = dkInt;
  Emit(low, value);  // must not call through the bogus address
  Fetch(low, value);
  EXPECT_EQ(value.Kind, dkInt);
}

// A receiver that hands the value on by setting the forwarding flag: Emit
// delivers it in a loop, clearing the flag before each further delivery.
struct Forwarder {
  TPointLink next;
  std::vector<std::uint8_t> kinds_seen;
  void Receive(TData& value) {
    // The kind is recorded before the flag is added below, so a plain dkInt here shows that the
    // flag of the previous hop was already cleared.
    kinds_seen.push_back(value.Kind);
    if (IsConnected(next)) {
      value.Kind |= kForwardFlag;
      value.ForwardLink = &next;
    }
  }
};

TEST_F(LinksTest, EmitFollowsForwardLinksWhileTheFlagIsSet) {
  Forwarder first, second, last;
  first.next = MakeLink(Operation<&Forwarder::Receive>, &second, 0);
  second.next = MakeLink(Operation<&Forwarder::Receive>, &last, 0);
  TData value;
  value.Kind = dkInt;
  Emit(MakeLink(Operation<&Forwarder::Receive>, &first, 0), value);
  EXPECT_EQ(first.kinds_seen, (std::vector<std::uint8_t>{dkInt}));
  EXPECT_EQ(second.kinds_seen, (std::vector<std::uint8_t>{dkInt}));
  EXPECT_EQ(last.kinds_seen, (std::vector<std::uint8_t>{dkInt}));
  EXPECT_EQ(value.Kind, dkInt);
}

}  // namespace
}  // namespace calc
