// Whether a function pointer can be code at all. No process maps code into
// its lowest 64 KB, so a smaller value is a number stored in a pointer, not
// a routine. A WebAssembly module's function pointers are instead indices
// into its function table, counted from 1: there every non-null one is a
// routine.
#pragma once

#include <cstdint>

namespace calc {

#if defined(__wasm__)
inline constexpr std::uintptr_t kLowestCodeAddress = 1;
#else
inline constexpr std::uintptr_t kLowestCodeAddress = 0x10000;
#endif

template <class Function>
bool IsCodeAddress(Function* function) {
  return reinterpret_cast<std::uintptr_t>(function) >= kLowestCodeAddress;
}

}  // namespace calc
