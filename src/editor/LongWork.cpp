#include "editor/LongWork.h"

#include "core/Bitmap.h"
#include "core/Progress.h"
#include "editor/KromaF.h"

namespace kroma {

bool RunCancellable(TKromaF& editor, IProgressMonitor& monitor, const std::function<void()>& work) {
  // Shares the image's row bands: it costs only the rows the work writes.
  const TBitmap before = editor.Image();
  try {
    TProgressScope scope(monitor);
    work();
    return true;
  } catch (const TCancelled&) {
    editor.Image().Assign(before);
    editor.ImageReplaced();
    return false;
  }
}

}  // namespace kroma
