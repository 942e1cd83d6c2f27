// An object's bytes as another type of the same size, in constant
// expressions too. The compilers' built-in rather than std::bit_cast: the
// standard library of the WebAssembly build does not have that yet.
#pragma once

namespace calc {

template <class To, class From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

}  // namespace calc
