// The other of two files that each define an element named Element in an unnamed
// namespace; see operation_linkage_test.cpp.
#include "tests/calc/operation_linkage.h"

namespace calc::test_support {
namespace {

struct Element {
  void Mark(TData& value) { value.RealValue = 2; }
};
Element element;

}  // namespace

TPointLink SecondFileLink() { return MakeLink(Operation<&Element::Mark>, &element, 0); }

}  // namespace calc::test_support
