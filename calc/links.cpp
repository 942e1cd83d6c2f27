/*
 * Emit and Fetch call a link's handler with its target and index. Callers can also go through two
 * slots, which start out doing nothing and are switched as a pair by the install and uninstall
 * routines.
 */
#include "calc/links.h"

#include "calc/code_address.h"

namespace calc {

namespace {

void DoNothing(const TPointLink& /*link*/, TData& /*value*/) {}

}  // namespace

TLinkRoutine EmitSlot = DoNothing;
TLinkRoutine FetchSlot = DoNothing;

TPointLink MakeLink(THandler handler, void* target, std::uint16_t index) {
  return TPointLink{handler, target, index};
}

bool IsConnected(const TPointLink& link) {
  return IsCodeAddress(link.Handler);
}

void InstallLinkRoutines() {
  EmitSlot = Emit;
  FetchSlot = Fetch;
}

void UninstallLinkRoutines() {
  EmitSlot = DoNothing;
  FetchSlot = DoNothing;
}

void Emit(const TPointLink& link, TData& value) {
  const TPointLink* current = &link;
  while (current != nullptr && IsConnected(*current)) {
    current->Handler(current->Target, value, current->Index);
    if ((value.Kind & kForwardFlag) == 0) break;
    // The flag comes off before the next hop, so the chain goes on only if the next handler sets
    // it again; a null or unconnected ForwardLink also ends it.
    value.Kind = static_cast<std::uint8_t>(value.Kind - kForwardFlag);
    current = value.ForwardLink;
  }
}

void Fetch(const TPointLink& link, TData& value) {
  if (IsConnected(link)) link.Handler(link.Target, value, link.Index);
}

}  // namespace calc
