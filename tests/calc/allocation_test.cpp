// Values travel in the sender's frame: pushing a number must not touch the
// heap, and handing a text value on must share its buffer. This binary
// counts every allocation through a replaced global operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "calc/current_chain.h"
#include "calc/links.h"
#include "calc/text_boxes.h"
#include "calc/values.h"
#include "tests/calc/test_elements.h"

namespace {
// Only ever grows, and gtest allocates as well, so the tests compare two readings and never look
// at the total.
long allocations = 0;
}

// malloc(0) may return null, which would read as a failure here, so a zero size asks for one byte.
// The default array new calls this one, so array allocations are counted too.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory comes from malloc above, so both delete forms have to hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace calc {
namespace {

struct RealReader {
  double sum = 0;
  void Receive(TData& value) { sum += ToReal(value); }
};

struct TextKeeper {
  Text last;
  void Receive(TData& value) { last = value.StrValue; }
};

class AllocationTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallLinkRoutines(); }
  void TearDown() override { UninstallLinkRoutines(); }
};

TEST_F(AllocationTest, PushingANumberAllocatesNothing) {
  RealReader reader;
  const TPointLink link = MakeLink(Operation<&RealReader::Receive>, &reader, 0);
  TData value;
  MakeInt(value, 2);
  // Read after the link and the value exist, so that only the four pushes are measured.
  const long before = allocations;
  EmitReal(link, 1.5);
  EmitInt(link, 3);
  EmitCopy(link, value);
  EmitNull(link);
  EXPECT_EQ(allocations - before, 0);
  // 1.5 + 3 + 2 from the copied value + 0 for the null: the sum shows that all four pushes
  // arrived.
  EXPECT_EQ(reader.sum, 6.5);
}

TEST_F(AllocationTest, HandingATextOnSharesItsBuffer) {
  TextKeeper keeper;
  const TPointLink link = MakeLink(Operation<&TextKeeper::Receive>, &keeper, 0);
  const Text text("0.47");
  TData value;
  const long before = allocations;
  MakeStr(value, text);
  EmitCopy(link, value);
  EmitStr(link, text);
  EXPECT_EQ(allocations - before, 0);
  // Equal addresses prove sharing; equal characters would also hold for a copy.
  EXPECT_EQ(keeper.last.View().data(), text.View().data());
}

TEST_F(AllocationTest, APressUpToTheOutputAllocatesNothing) {
  InputBox voltage{"220"}, frequency{"50"}, capacitance{"0.47"};
  // The output link is empty, so the press ends at ScaleStep and no result text is made.
  CurrentChain chain(voltage.CurrentTextLink(), frequency.CurrentTextLink(), capacitance.CurrentTextLink(),
                     TPointLink{});
  const long before = allocations;
  chain.Press();
  EXPECT_EQ(allocations - before, 0) << "only the output box's text may need the heap";
  EXPECT_EQ(test_support::Bits(chain.ScaleStep.StoredResult), 0x40403BDA5119CE08u);
}

}  // namespace
}  // namespace calc
