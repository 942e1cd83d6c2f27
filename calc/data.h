// TData, the tagged value that travels along links, and TPointLink, the link
// from an element's point to another element's operation. A zero-filled
// link is unconnected; an element holds its links by value.
#pragma once

#include <cstdint>

#include "calc/text.h"

namespace calc {

enum TDataKind : std::uint8_t {
  dkNull = 0,
  dkInt = 1,
  dkStr = 2,
  dkReal = 7,
  dkUnlinked = 21,  // a pulled value whose data link is unconnected
};

// Set in Kind by a receiver that wants Emit to deliver the value on along
// ForwardLink; seen only by Emit.
inline constexpr std::uint8_t kForwardFlag = 0x80;

struct TPointLink;

struct TData {
  std::uint8_t Kind = dkNull;
  std::int32_t IntValue = 0;
  Text StrValue;
  double RealValue = 0;
  const TPointLink* ForwardLink = nullptr;  // not owned
  const TData* NextValue = nullptr;         // next value of a multi-value event; not owned
};

// An element operation as a link calls it: (target element, value, index).
using THandler = void (*)(void* target, TData& value, std::uint16_t index);

struct TPointLink {
  THandler Handler = nullptr;
  void* Target = nullptr;  // the element whose operation Handler is; not owned
  std::uint16_t Index = 0;
};

// Turns a member operation `void C::Op(TData&)` into a THandler, so that
// links name element operations without hand-written trampolines:
//   MakeLink(Operation<&TVKMath::Calculate>, &step, 0)
template <class Element, void (Element::*Method)(TData&)>
void CallOperation(void* target, TData& value, std::uint16_t /*index*/) {
  (static_cast<Element*>(target)->*Method)(value);
}

// The element type is passed as a template argument of its own: with only
// the member pointer, g++ gives the instantiation external linkage even for
// an element in an unnamed namespace, and two such elements of the same name
// in different files would share one trampoline.
template <auto Method>
struct OperationOf;

template <class Element, void (Element::*Method)(TData&)>
struct OperationOf<Method> {
  static constexpr THandler Handler = &CallOperation<Element, Method>;
};

template <auto Method>
inline constexpr THandler Operation = OperationOf<Method>::Handler;

}  // namespace calc
