#pragma once
// The printer, as the editor sees it: the page's size in printer pixels,
// a print job of one picture stretched into a rectangle of the page, and
// the printer setup. The window prints through Qt; tests record the jobs.
#include "core/Types.h"

namespace kroma {

class TBitmap;

class IPrinter {
 public:
  virtual ~IPrinter() = default;
  // Width and height of the page in printer pixels.
  virtual TPoint PageSize() = 0;
  // One job: the picture stretched into `target` (printer pixels). Error
  // when the job fails; it is then abandoned.
  virtual void Print(const TBitmap& picture, const TRect& target) = 0;
  // The setup dialog; false when cancelled.
  virtual bool Setup() = 0;
};

}  // namespace kroma
