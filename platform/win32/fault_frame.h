// An x86 frame-based fault handler record. While one lives, a fault that the
// frames inside it did not handle is offered to its handler before any frame
// outside it: the system's own frames around a window procedure, or at the
// bottom of a thread, would end some faults without asking anyone else.
#pragma once

#include <windows.h>

namespace platform::win32 {

using FrameFaultHandler = EXCEPTION_DISPOSITION(__cdecl*)(EXCEPTION_RECORD* record, void* frame,
                                                          CONTEXT* context, void* dispatcher);

class FaultHandlerFrame {
 public:
  // A null handler puts no record in place.
  explicit FaultHandlerFrame(FrameFaultHandler handler) {
    if (handler == nullptr) return;
    record_.Next = reinterpret_cast<Record*>(__readfsdword(0));
    record_.Handler = handler;
    __writefsdword(0, reinterpret_cast<DWORD>(&record_));
  }
  ~FaultHandlerFrame() {
    if (record_.Handler != nullptr) __writefsdword(0, reinterpret_cast<DWORD>(record_.Next));
  }
  FaultHandlerFrame(const FaultHandlerFrame&) = delete;
  FaultHandlerFrame& operator=(const FaultHandlerFrame&) = delete;

 private:
  struct Record {
    Record* Next = nullptr;
    FrameFaultHandler Handler = nullptr;
  };
  Record record_;
};

// The handler that every window procedure puts in place: the fault
// capture's, once it has started.
void SetWindowFaultHandler(FrameFaultHandler handler);
FrameFaultHandler WindowFaultHandler();

}  // namespace platform::win32
