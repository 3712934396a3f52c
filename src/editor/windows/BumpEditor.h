#pragma once
// What the main window asks of the bump editor "TBumpEditF": a bitmap to
// edit (Range > Assign To > Bumper), and the bitmap being edited.
#include "editor/windows/ToolWindow.h"

namespace kroma {

class TBitmap;

class TBumpEditor : public TToolWindow {
 public:
  using TToolWindow::TToolWindow;
  // An empty bitmap is an Error; the undo copy is dropped.
  virtual void SetBitmap(const TBitmap& bitmap) = 0;
  virtual const TBitmap& Bitmap() const = 0;
};

}  // namespace kroma
