// The window icon: the icon's picture in the sizes that window managers and
// taskbars pick from, largest first.
#pragma once

#include <FL/Fl_RGB_Image.H>

#include <memory>
#include <vector>

#include "platform/shared/pixel_image.h"
#include "platform/window.h"

namespace platform::fltk {

class FltkIcon : public Icon {
 public:
  explicit FltkIcon(const PixelImage& picture);

  const std::vector<const Fl_RGB_Image*>& Images() const { return views_; }

 private:
  std::vector<std::vector<uchar>> pixels_;  // red, green, blue, alpha
  std::vector<std::unique_ptr<Fl_RGB_Image>> images_;
  std::vector<const Fl_RGB_Image*> views_;
};

}  // namespace platform::fltk
