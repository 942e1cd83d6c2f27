#include <gtest/gtest.h>

#include "tests/calc/operation_linkage.h"

namespace calc::test_support {
namespace {

// Elements private to their files may share a name; each link must still
// reach its own element's operation, not one the linker merged with it.
TEST(OperationLinkage, SameNamedElementsInTwoFilesKeepTheirOwnOperations) {
  TData value;
  FirstFileLink().Handler(FirstFileLink().Target, value, 0);
  SecondFileLink().Handler(SecondFileLink().Target, value, 0);
  EXPECT_EQ(value.IntValue, 1);
  EXPECT_EQ(value.RealValue, 2);
  EXPECT_NE(FirstFileLink().Handler, SecondFileLink().Handler);
}

}  // namespace
}  // namespace calc::test_support
