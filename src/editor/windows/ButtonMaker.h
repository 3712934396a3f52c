#pragma once
// What the main window asks of the button maker "TButtonF": its picture
// (Load Quick Button) and a backdrop for it (Range > Assign To > Quick
// Button).
#include <string>

#include "editor/windows/ToolWindow.h"

namespace kroma {

class TBitmap;

class TButtonMaker : public TToolWindow {
 public:
  using TToolWindow::TToolWindow;
  // The backdrop takes a copy; nothing is drawn again until the next render.
  virtual void SetBackdrop(const TBitmap& bitmap) = 0;
  virtual const TBitmap& ButtonPicture() const = 0;
};

}  // namespace kroma
