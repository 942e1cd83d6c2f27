// The bulb icon: a PNG file beside the page, shown as its favicon.
#pragma once

#include <string>

#include "platform/window.h"

namespace platform::web {

class WebIcon final : public Icon {
 public:
  explicit WebIcon(std::string file) : file_(std::move(file)) {}
  const std::string& File() const { return file_; }

 private:
  std::string file_;
};

}  // namespace platform::web
