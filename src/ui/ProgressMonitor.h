#pragma once
// Long work in the window: after a moment a progress dialog with Cancel
// says what runs and how far it has come, the image shows as it was before
// the work began, and the window keeps painting.
#include <QElapsedTimer>
#include <QString>
#include <memory>

#include "core/Bitmap.h"
#include "core/Progress.h"

class QProgressDialog;
class QWidget;

namespace kroma {

class TImageWidget;

class TQtProgressMonitor : public IProgressMonitor {
 public:
  // Made before the work starts: `image` shows `picture` (the image as it
  // is now) while the dialog is up, since the work writes the image.
  TQtProgressMonitor(QWidget* owner, TImageWidget* image, const TBitmap& picture, QString what);
  ~TQtProgressMonitor() override;

  bool Continue(double fraction) override;
  // How long work runs before the dialog shows (400 ms; tests use 0).
  static void SetShowDelay(int ms) { showAfterMs_ = ms; }

 private:
  QWidget* owner_;
  TImageWidget* image_;
  TBitmap picture_;
  QString what_;
  QElapsedTimer started_;
  QElapsedTimer lastPump_;
  std::unique_ptr<QProgressDialog> dialog_;
  static inline int showAfterMs_ = 400;  // quick work shows nothing
};

}  // namespace kroma
