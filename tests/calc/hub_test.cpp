/*
 * Checks how a hub passes one event on to several outputs. Each output appends its id to a shared
 * list, keeps the value it got and then nulls it, so a later output can see the text only if it is
 * handed a separate copy.
 */
#include "calc/hub.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/links.h"
#include "calc/values.h"

namespace calc {
namespace {

class HubTest : public ::testing::Test {
 protected:
  // Pushing through a slot does nothing until the routines are installed, so without this no
  // output would receive anything.
  void SetUp() override { InstallLinkRoutines(); }
  void TearDown() override { UninstallLinkRoutines(); }
};

// Records the order of deliveries and consumes what it gets, as a step's
// operand read does.
struct Output {
  std::vector<int>* order;
  int id;
  std::vector<TData> received;
  void Receive(TData& value) {
    order->push_back(id);
    received.push_back(value);
    MakeNull(value);
  }
  // The link carries this object's address, so the object must not move or die while a hub can
  // still deliver to it.
  TPointLink Link() { return MakeLink(Operation<&Output::Receive>, this, 0); }
};

TEST_F(HubTest, DistributesAFreshCopyToEachOutputInIndexOrder) {
  std::vector<int> order;
  Output outputs[] = {{&order, 1, {}}, {&order, 2, {}}, {&order, 3, {}}, {&order, 4, {}}};
  TVKHub hub;
  hub.SetOutputCount(4);
  EXPECT_EQ(hub.OutputCount(), 4);
  for (std::size_t i = 0; i < 4; ++i) hub.Output(i) = outputs[i].Link();

  TData event;
  MakeStr(event, "12");
  hub.Distribute(event);

  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  for (const Output& output : outputs) {
    ASSERT_EQ(output.received.size(), 1u);
    EXPECT_EQ(output.received[0].Kind, dkStr) << "output " << output.id;
    EXPECT_EQ(output.received[0].StrValue, "12");
  }
  // The outputs nulled what they received, so a string here shows that none of them was given the
  // caller's own event.
  EXPECT_EQ(event.Kind, dkStr);
}

TEST_F(HubTest, NewOutputsStartUnconnected) {
  std::vector<int> order;
  Output last{&order, 3, {}};
  TVKHub hub;
  hub.SetOutputCount(3);
  hub.Output(2) = last.Link();
  TData event;
  hub.Distribute(event);
  EXPECT_EQ(order, (std::vector<int>{3}));

  TVKHub none;
  none.Distribute(event);  // no outputs at all: nothing to do
  EXPECT_EQ(none.OutputCount(), 0);
}

}  // namespace
}  // namespace calc
