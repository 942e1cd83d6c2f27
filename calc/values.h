// The value operations that every element uses: build a value (Make), read
// it as a number or text (To), push it along a link (Emit), and read an
// operand with a default (Read). Pushes go through EmitSlot and pulls through
// FetchSlot (calc/links.h).
#pragma once

#include <cstdint>

#include "calc/data.h"

namespace calc {

TData& MakeNull(TData& value);
TData& MakeInt(TData& value, std::int32_t content);
TData& MakeReal(TData& value, double content);
TData& MakeStr(TData& value, const Text& content);

bool IsInt(const TData& value);
// A real as an integer value carries it: rounded to nearest, ties to even,
// to 64 bits, of which the low 32 are kept.
std::int32_t RoundToInt32(double content);
std::int32_t ToInt(const TData& value);
double ToReal(const TData& value);
Text ToStr(const TData& value);

void EmitValue(const TPointLink& link, TData& value);
void EmitCopy(const TPointLink& link, const TData& value);
void EmitInt(const TPointLink& link, std::int32_t content);
void EmitReal(const TPointLink& link, double content);
void EmitStr(const TPointLink& link, const Text& content);
void EmitNull(const TPointLink& link);

// Marks the value dkUnlinked when the link is unconnected.
void ReadValue(TData& value, const TPointLink& link);
std::int32_t ReadInt(const TPointLink& link);
// Operand reads: the pulled value when the source answers; else a nonzero
// (non-empty) default; else the event value, which the read then consumes
// (NextValue moves up, or the event becomes dkNull).
double ReadReal(TData& event, const TPointLink& link, double default_value);
Text ReadStr(TData& event, const TPointLink& link, const Text& default_value);

// A method reference as the element library passes it around: entry point
// and target. Called only when the entry point is code (calc/code_address.h).
using TMethodEntry = std::intptr_t (*)(void* target, std::intptr_t first, std::intptr_t second);
struct TMethod {
  TMethodEntry Entry = nullptr;
  void* Target = nullptr;
};
std::intptr_t CallIfLinked(std::intptr_t first, std::intptr_t second, const TMethod& method);

}  // namespace calc
