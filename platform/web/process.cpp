// The program shell's services in the page.
#include <cstdio>

#include "platform/process.h"
#include "platform/web/dom.h"
#include "platform/web/element.h"
#include "platform/shared/failure_relay.h"
#include "platform/web/page_bytes.h"

namespace platform {

namespace {

constexpr std::size_t kLongestPath = 260;

}  // namespace

// Nothing to set: WebAssembly rounds to nearest and never traps on floating
// point, and the extended arithmetic is software.
void SetFloatingPointMode() {}

// The page's elements need no registration, and the page unpacks the
// resources from its start.
void RegisterStandardControls() {}

std::string CommandLine() {
  int length = 0;
  char* line = ledcalc_dom_command_line(&length);
  return web::TakePageBytes(line, length);
}

std::string ProgramPath() {
  int length = 0;
  char* path = ledcalc_dom_program_path(&length);
  std::string taken = web::TakePageBytes(path, length);
  if (taken.size() > kLongestPath) taken.resize(kLongestPath);
  return taken;
}

void WaitForMessage() { ledcalc_dom_wait(); }

// A page is never closed by the program's own means, so no quit message
// arrives: the loop ends with the program.
Dispatched DeliverNextMessage() {
  RaisePendingFailure();
  DomEvent event{};
  if (ledcalc_dom_next_event(&event) == 0) return Dispatched::Nothing;
  if (web::Element* element = web::ElementById(event.Window)) element->Deliver(event);
  RaisePendingFailure();
  return Dispatched::Delivered;
}

[[noreturn]] void EndProcess(int exit_code) {
  std::fflush(nullptr);
  ledcalc_dom_end(exit_code);
}

}  // namespace platform
