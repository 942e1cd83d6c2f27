#include "app/failure/process_level.h"
#include "app/window/composition.h"
#include "app/window/program.h"
#include "app/window/texts.h"
#include "calc/exception.h"
#include "platform/process.h"
#include "ui/run_state.h"

namespace app {

namespace {

bool IsOverflow(const calc::Exception& failure) { return failure.Message() == calc::kOverflowMessage; }

// An overflow in a press is the user's number, not the program's fault: say
// so, and carry on with every box as it was.
void WarnOfOverflow() {
  const TClassMainForm_5AB93F0* composition = Composition();
  const platform::Window* owner = composition != nullptr ? &composition->MainForm->Form() : nullptr;
  platform::ShowMessageBox(owner, calc::kOverflowMessage, texts::kCaption, platform::MessageIcon::Warning);
}

// Inside the delivery of the message that raised it, so that the warning
// belongs to that press however the press arrived; any other failure is
// reported there, with every window as it was.
void AnswerWhereCaught(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const calc::Exception& raised) {
    if (IsOverflow(raised)) {
      WarnOfOverflow();
      return;
    }
  } catch (...) {
  }
  ReportEscapedFailure(failure);
}

}  // namespace

void ProcessPendingMessages() {
  for (;;) {
    platform::Dispatched dispatched;
    try {
      dispatched = platform::DeliverNextMessage();
    } catch (const calc::Exception& failure) {
      if (!IsOverflow(failure)) throw;
      WarnOfOverflow();
      continue;
    }
    if (dispatched == platform::Dispatched::Nothing) return;
    if (dispatched == platform::Dispatched::Quit) ui::AppTerminated = true;
  }
}

void RunMessageLoop() {
  platform::SetFailureAnswer(&AnswerWhereCaught);
  ++ui::AppRunning;
  while (!ui::AppTerminated) {
    platform::WaitForMessage();
    ProcessPendingMessages();
  }
  ui::AppRunning = 0;
}

}  // namespace app
