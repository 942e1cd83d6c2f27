// What the program shell needs of the platform besides windows: the
// process-wide modes set at start, the command line, message boxes, the
// message queue and the end of the process.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace platform {

class Window;

// Rounding to nearest, 64-bit significand precision; on x86 the x87
// control word 0x1332. Elsewhere nothing: the arithmetic is software.
void SetFloatingPointMode();

// Registers the standard control classes once, before any window exists.
void RegisterStandardControls();

// The command line as the system handed it over, program name first
// (Windows-1251).
std::string CommandLine();
// The full path of the running program, at most 260 characters.
std::string ProgramPath();

enum class MessageIcon { None, Warning, Error };
// A modal box with one OK button; returns when it is dismissed. No owner
// makes it modal for the whole program; an empty caption gives the
// platform's default caption for errors.
void ShowMessageBox(const Window* owner, std::string_view text, std::string_view caption,
                    MessageIcon icon);

// Blocks until a new message arrives for the program.
void WaitForMessage();

enum class Dispatched { Nothing, Quit, Delivered };
// Takes the next queued message without blocking, translates it (a key
// press also gives its character) and delivers it. A failure that escaped a
// handler while the message was delivered is raised again here, outside the
// platform's own frames.
Dispatched DeliverNextMessage();

// Once set, a failure that escapes a handler while a message is delivered
// goes here at once, inside that delivery, instead of being raised again by
// DeliverNextMessage: a message sent from another thread or process is
// delivered inside the system's own wait, where no loop could raise it.
// The answer returns only when the program is to go on.
using FailureAnswer = void (*)(std::exception_ptr failure);
void SetFailureAnswer(FailureAnswer answer);

// Stops the program for the report of a failure, for good, before its box
// is shown: every window stays on screen as it is but is disabled and takes
// no input, nothing reaches the elements any more, and a close request to
// any window or the end of the session ends the process with exit code 1.
void StopForFailureReport();

[[noreturn]] void EndProcess(int exit_code);

}  // namespace platform
