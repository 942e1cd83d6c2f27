// Which module holds a code address, and the paths the failure text names,
// read as UTF-16 and kept as Windows-1251 like every text of the program.
#include <windows.h>

#include "platform/fault_capture.h"

namespace platform {
namespace {

ModulePath PathOfModule(HMODULE module) {
  wchar_t wide[kMaxModulePath];
  DWORD length = GetModuleFileNameW(module, wide, kMaxModulePath);
  char narrow[kMaxModulePath * 2];
  int narrow_length = length == 0 ? 0
                                  : WideCharToMultiByte(1251, 0, wide, static_cast<int>(length), narrow,
                                                        sizeof narrow, nullptr, nullptr);
  ModulePath path;
  path.Append({narrow, static_cast<std::size_t>(narrow_length)});
  return path;
}

}  // namespace

std::optional<CodeModule> ModuleAt(std::uintptr_t address) {
  MEMORY_BASIC_INFORMATION region;
  if (VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof region) == 0) return std::nullopt;
  if (region.State != MEM_COMMIT || region.Type != MEM_IMAGE) return std::nullopt;
  auto* module = static_cast<HMODULE>(region.AllocationBase);
  CodeModule found{PathOfModule(module), reinterpret_cast<std::uintptr_t>(module)};
  if (found.Path.View().empty()) return std::nullopt;
  return found;
}

ModulePath ProgramFilePath() { return PathOfModule(nullptr); }

}  // namespace platform
