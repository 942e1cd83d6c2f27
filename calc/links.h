// The two link routines that every push and pull goes through, and the
// slots that hold them. Until InstallLinkRoutines runs, both slots hold a
// routine that does nothing, so pushes and pulls made while the elements are
// built have no effect.
#pragma once

#include <cstdint>

#include "calc/data.h"

namespace calc {

TPointLink MakeLink(THandler handler, void* target, std::uint16_t index);

// Connected: the handler is code (calc/code_address.h: 0x10000 or above).
bool IsConnected(const TPointLink& link);

using TLinkRoutine = void (*)(const TPointLink& link, TData& value);
extern TLinkRoutine EmitSlot;
extern TLinkRoutine FetchSlot;

void InstallLinkRoutines();
// Puts the do-nothing routines back (for tests and for a second composition).
void UninstallLinkRoutines();

// Calls along the link, then follows ForwardLink while the value carries
// the forwarding flag.
void Emit(const TPointLink& link, TData& value);
// Asks a value output to fill the value; nothing when unconnected.
void Fetch(const TPointLink& link, TData& value);

}  // namespace calc
