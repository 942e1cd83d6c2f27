/*
 * Builds the general failure text and the access violation text piece by piece in a fixed-size
 * buffer. Both take the module as an optional argument and have a fallback when there is none.
 */
#include "app/failure/failure_text.h"

namespace app {

FailureTextBuffer FormatFailureText(std::string_view class_name, std::string_view message,
                                    std::uintptr_t code_address,
                                    const std::optional<platform::CodeModule>& module,
                                    std::string_view program_path) {
  constexpr std::uintptr_t kFirstCodeOffset = 0x1000;
  std::uintptr_t offset = 0;
  if (module) {
    offset = code_address - module->LoadAddress;
  } else if (code_address != 0) {
    // For example, 0x0040170A outside any module gives 0x0040070A.
    offset = code_address - kFirstCodeOffset;
  }
  FailureTextBuffer text;
  text.Append("Exception ").Append(class_name).Append(" in module ");
  text.Append(module ? module->Path.View() : program_path);
  text.Append(" at ").AppendAddress(offset).Append(".\n").Append(message);
  return text;
}

FailureTextBuffer FormatAccessViolation(const platform::FaultRecord& fault,
                                        const std::optional<platform::CodeModule>& module) {
  FailureTextBuffer text;
  text.Append("Access violation at address ").AppendAddress(fault.CodeAddress);
  if (module) text.Append(" in module '").Append(ModuleFileName(module->Path.View())).Append("'");
  // Any access other than Read is worded as "Write".
  text.Append(". ").Append(fault.Access == platform::MemoryAccess::Read ? "Read" : "Write");
  text.Append(" of address ").AppendAddress(fault.AccessedAddress);
  return text;
}

// Any one of the separator characters ends the folders, so with the Windows set "C:l.exe" gives
// "l.exe". A path that ends in a separator gives an empty name.
std::string_view ModuleFileName(std::string_view path, std::string_view separators) {
  std::size_t separator = path.find_last_of(separators);
  return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

}  // namespace app
