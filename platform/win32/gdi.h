// Colours and brushes from the system's colour encoding.
#pragma once

#include <windows.h>

#include "platform/window.h"

namespace platform::win32 {

COLORREF ToColorRef(Colour colour);

// A brush of one colour; a system colour's brush belongs to the system.
class Brush {
 public:
  explicit Brush(Colour colour);
  Brush(const Brush&) = delete;
  Brush& operator=(const Brush&) = delete;
  ~Brush();
  HBRUSH Get() const { return brush_; }

 private:
  HBRUSH brush_;
  bool owned_;
};

}  // namespace platform::win32
