// The texts of the failure box, built without allocating. The module
// lookups come in as arguments, so the formatting is the same everywhere:
//   FormatFailureText("Exception", "Division by zero", 0x0040170A,
//                     {"C:\\ledcalc\\ledcalc.exe", 0x00400000}, ...)
//     -> "Exception Exception in module C:\ledcalc\ledcalc.exe at 0000170A.\n"
//        "Division by zero"
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/bounded_text.h"
#include "platform/fault_capture.h"

namespace app {

using FailureTextBuffer = platform::BoundedText<2048>;

// The module that holds the code address names the failure and gives the
// offset; outside any module the program's path stands in and the offset is
// taken from the usual start of its code (0x1000), a zero address staying zero.
FailureTextBuffer FormatFailureText(std::string_view class_name, std::string_view message,
                                    std::uintptr_t code_address,
                                    const std::optional<platform::CodeModule>& module,
                                    std::string_view program_path);

// "Access violation at address 0040170A in module 'ledcalc.exe'. Read of
// address 00000010", the module named without its folders; without the
// module part outside any module.
FailureTextBuffer FormatAccessViolation(const platform::FaultRecord& fault,
                                        const std::optional<platform::CodeModule>& module);

// Where a path's folders end: Windows also ends a drive's name with a colon.
inline constexpr std::string_view kWindowsPathSeparators = ":\\";
inline constexpr std::string_view kPosixPathSeparators = "/";
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = kWindowsPathSeparators;
#else
inline constexpr std::string_view kPathSeparators = kPosixPathSeparators;
#endif

// The part of a path after its last separator: "C:\\a\\ledcalc.exe" ->
// "ledcalc.exe" on Windows, "/usr/bin/ledcalc" -> "ledcalc" elsewhere.
std::string_view ModuleFileName(std::string_view path, std::string_view separators = kPathSeparators);

}  // namespace app
