// Which loaded object holds a code address: the dynamic linker knows each
// object's path and load address. It names the program itself only as it
// was started, so the program's full path comes from the system instead.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include "platform/fault_capture.h"

namespace platform {

std::optional<CodeModule> ModuleAt(std::uintptr_t address) {
  Dl_info info;
  link_map* object = nullptr;
  void* code = reinterpret_cast<void*>(address);
  if (dladdr1(code, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP) == 0 || object == nullptr) {
    return std::nullopt;
  }
  CodeModule module;
  module.LoadAddress = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
  if (object->l_name[0] == '\0') {
    module.Path = ProgramFilePath();
  } else {
    module.Path.Append(object->l_name);
  }
  if (module.Path.View().empty()) return std::nullopt;
  return module;
}

ModulePath ProgramFilePath() {
  char path[kMaxModulePath];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  ModulePath program;
  if (length > 0) program.Append({path, static_cast<std::size_t>(length)});
  return program;
}

}  // namespace platform
