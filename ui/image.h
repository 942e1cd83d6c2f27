// TVKImage, the picture box: it owns one bitmap and paints it through its
// DrawRoutine (FitCentred: scaled to the box, centred, bands in BackColor),
// averaging or dropping pixels as SmoothStretch chose. It draws no text and
// takes no focus.
#pragma once

#include <memory>

#include "calc/data.h"
#include "platform/window.h"
#include "ui/vk_win.h"

namespace ui {

class TVKImage : public TVKWin {
 public:
  struct TDrawRoutine {
    void (*Routine)(void* element, platform::Surface& surface) = nullptr;
    void* Element = nullptr;
  };

  explicit TVKImage(TVKWin* parent);

  bool SizeToPicture = false;
  TDrawRoutine DrawRoutine;  // FitCentred with the box itself

  calc::TPointLink Clicked;

  // Takes the bitmap and its ownership when the system can describe it;
  // a null bitmap changes nothing.
  void SetPicture(std::unique_ptr<platform::Bitmap> bitmap);
  bool PictureEmpty() const { return picture_width_ == 0 || picture_height_ == 0; }
  // On: averaging where the platform offers it; off: dropping. Fixed now.
  void SetSmoothStretch(bool on);

  void Init() override;

  static void FitCentred(void* element, platform::Surface& surface);

 protected:
  void Click() override;
  void Paint(platform::Surface& surface) override;

 private:
  std::unique_ptr<platform::Bitmap> picture_;
  int picture_width_ = 0;
  int picture_height_ = 0;
  platform::StretchMode scaling_mode_ = platform::StretchMode::Drop;
};

}  // namespace ui
