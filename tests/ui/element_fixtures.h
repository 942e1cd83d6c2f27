// What the window tests share: leaving the element library as a fresh
// process has it, and a main form of its own for the elements' finer points.
#pragma once

#include <gtest/gtest.h>

#include "calc/links.h"
#include "ui/colours.h"
#include "ui/main_form.h"
#include "ui/run_state.h"

namespace test_fixtures {

// Leaves the element library as a fresh process has it.
inline void ResetProcessState() {
  calc::UninstallLinkRoutines();
  ui::ClearStartHandlers();
  ui::AppTerminated = false;
  ui::AppRunning = 0;
}

// A 400 × 300 form of the button face's colour, initialised; the elements
// under test are made on it.
class OwnFormTest : public ::testing::Test {
 protected:
  OwnFormTest() {
    form_.Width = 400;
    form_.Height = 300;
    form_.BackColor = ui::clBtnFace;
    form_.Init();
  }
  ~OwnFormTest() override { ResetProcessState(); }

  ui::TVKMainForm form_;
};

}  // namespace test_fixtures
