/*
 * Builds tagged values, converts them by their kind, and moves them over links. The Make functions
 * rewrite the kind, one content field and both pointers, so a reused value drops its old chain.
 * The Emit functions that take plain content build a local value and push that. The operand reads
 * may change the event they are given, so the order in which operands are read decides which event
 * value each one gets.
 */
#include "calc/values.h"

#include "calc/code_address.h"
#include "calc/conversions.h"
#include "calc/extended.h"
#include "calc/links.h"

namespace calc {

namespace {

// Takes one value off a multi-value event: the next one moves up, or the
// event is left empty when it held a single value.
void Consume(TData& event) {
  if (event.NextValue != nullptr) {
    // The copy brings the next value's own NextValue along, so the chain shortens by one: after
    // one read of 5, 7, 9 the event holds 7 with 9 behind it.
    event = *event.NextValue;
  } else {
    // Only the kind changes; the old content stays in its field, so readers must go by Kind.
    event.Kind = dkNull;
  }
}

}  // namespace

TData& MakeNull(TData& value) {
  value.Kind = dkNull;
  value.ForwardLink = nullptr;
  value.NextValue = nullptr;
  return value;
}

TData& MakeInt(TData& value, std::int32_t content) {
  value.Kind = dkInt;
  value.IntValue = content;
  value.ForwardLink = nullptr;
  value.NextValue = nullptr;
  return value;
}

TData& MakeReal(TData& value, double content) {
  value.Kind = dkReal;
  value.RealValue = content;
  value.ForwardLink = nullptr;
  value.NextValue = nullptr;
  return value;
}

TData& MakeStr(TData& value, const Text& content) {
  value.Kind = dkStr;
  value.StrValue = content;
  value.ForwardLink = nullptr;
  value.NextValue = nullptr;
  return value;
}

bool IsInt(const TData& value) { return value.Kind == dkInt; }

std::int32_t RoundToInt32(double content) {
  const std::int64_t rounded = Extended::FromDouble(content).RoundToInt64();
  // Going through the unsigned type keeps the low 32 bits: 4294967301.0 gives 5, and 2147483648.0
  // gives -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(rounded));
}

std::int32_t ToInt(const TData& value) {
  switch (value.Kind) {
    case dkInt:
      return value.IntValue;
    case dkStr:
      return TextToInt(value.StrValue);
    case dkReal:
      return RoundToInt32(value.RealValue);
    default:
      return 0;
  }
}

double ToReal(const TData& value) {
  switch (value.Kind) {
    case dkInt:
      return value.IntValue;
    case dkStr:
      return TextToReal(value.StrValue);
    case dkReal:
      return value.RealValue;
    default:
      return 0;
  }
}

Text ToStr(const TData& value) {
  switch (value.Kind) {
    case dkInt:
      return IntToText(value.IntValue);
    case dkStr:
      return value.StrValue;
    case dkReal:
      return RealToText(value.RealValue);
    default:
      return Text();
  }
}

void EmitValue(const TPointLink& link, TData& value) { EmitSlot(link, value); }

void EmitCopy(const TPointLink& link, const TData& value) {
  // A receiver that consumes the value as its operand changes this copy, not the caller's value.
  TData copy = value;
  EmitSlot(link, copy);
}

void EmitInt(const TPointLink& link, std::int32_t content) {
  TData value;
  EmitSlot(link, MakeInt(value, content));
}

void EmitReal(const TPointLink& link, double content) {
  TData value;
  EmitSlot(link, MakeReal(value, content));
}

void EmitStr(const TPointLink& link, const Text& content) {
  TData value;
  EmitSlot(link, MakeStr(value, content));
}

void EmitNull(const TPointLink& link) {
  TData value;
  EmitSlot(link, MakeNull(value));
}

void ReadValue(TData& value, const TPointLink& link) {
  if (IsConnected(link)) {
    FetchSlot(link, value);
  } else {
    value.Kind = dkUnlinked;
  }
}

std::int32_t ReadInt(const TPointLink& link) {
  TData value;
  FetchSlot(link, value);
  return ToInt(value);
}

double ReadReal(TData& event, const TPointLink& link, double default_value) {
  if (IsConnected(link)) {
    TData pulled;
    FetchSlot(link, pulled);
    // A connected source can still leave the value marked dkUnlinked; the read then goes on to the
    // default and the event.
    if (pulled.Kind != dkUnlinked) return ToReal(pulled);
  }
  // Zero stands for "no default". With an event of 7, a default of 3 returns 3 and leaves the
  // event alone, while a default of 0 returns 7 and consumes it.
  if (default_value != 0) return default_value;
  if (event.Kind == dkNull) return default_value;
  const double result = ToReal(event);
  Consume(event);
  return result;
}

Text ReadStr(TData& event, const TPointLink& link, const Text& default_value) {
  if (IsConnected(link)) {
    TData pulled;
    FetchSlot(link, pulled);
    if (pulled.Kind != dkUnlinked) return ToStr(pulled);
  }
  if (!default_value.Empty()) return default_value;
  if (event.Kind == dkNull) return default_value;
  // The text must be taken before Consume, which may overwrite the event with the next value.
  Text result = ToStr(event);
  Consume(event);
  return result;
}

std::intptr_t CallIfLinked(std::intptr_t first, std::intptr_t second, const TMethod& method) {
  // A result of 0 can therefore mean either that nothing was called or that the method itself
  // returned 0.
  if (!IsCodeAddress(method.Entry)) return 0;
  return method.Entry(method.Target, first, second);
}

}  // namespace calc
