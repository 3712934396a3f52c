/*
 * The work calls Continue with its fraction done. It stays silent until showAfterMs_ has passed,
 * then freezes the image on the earlier picture and opens a modal dialog, and from then on serves
 * events at most every 40 ms. The destructor thaws the image only when the dialog was shown,
 * keeping Freeze and Thaw paired.
 */
#include "ui/ProgressMonitor.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "ui/ImageWidget.h"

namespace kroma {
namespace {

// How often events are served while the work runs.
constexpr qint64 kPumpEveryMs = 40;
// The dialog's range: a fraction of 0.25 shows as 250 of 1000.
constexpr int kSteps = 1000;

}  // namespace

TQtProgressMonitor::TQtProgressMonitor(QWidget* owner, TImageWidget* image, const TBitmap& picture, QString what)
    : owner_(owner), image_(image), picture_(picture), what_(std::move(what)) {
  started_.start();
}

TQtProgressMonitor::~TQtProgressMonitor() {
  if (dialog_ && image_) image_->Thaw();
}

bool TQtProgressMonitor::Continue(double fraction) {
  if (!dialog_) {
    // Quick work shows nothing; the dialog comes only when the wait is felt.
    if (started_.elapsed() < showAfterMs_) return true;
    if (image_) image_->Freeze(picture_);
    dialog_ = std::make_unique<QProgressDialog>(what_ + QStringLiteral("..."), QObject::tr("Cancel"), 0, kSteps, owner_);
    dialog_->setObjectName(QStringLiteral("progress"));
    dialog_->setWindowTitle(what_);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->show();
    lastPump_.start();
  } else if (lastPump_.elapsed() < kPumpEveryMs) {
    return !dialog_->wasCanceled();
  }
  lastPump_.restart();
  dialog_->setValue(static_cast<int>(fraction * kSteps));
  // Events are served for at most 20 ms, letting the window paint and Cancel be pressed.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return !dialog_->wasCanceled();
}

}  // namespace kroma
