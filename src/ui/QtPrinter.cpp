/*
 * Wraps one high-resolution QPrinter for the editor. PageSize gives the printable area in device
 * pixels at the printer's resolution. Each Print opens one painter job, draws the picture
 * stretched into the target rectangle, and throws if the job cannot begin or end. Setup runs the
 * print dialog on the same printer object, so the choices made there apply to later prints.
 */
#include "ui/QtPrinter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>

#include "core/Bitmap.h"
#include "core/Error.h"
#include "ui/ImageConvert.h"

namespace kroma {

TQtPrinter::TQtPrinter(QWidget* parent) : parent_(parent), printer_(QPrinter::HighResolution) {}

TPoint TQtPrinter::PageSize() {
  const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
  return {page.width(), page.height()};
}

void TQtPrinter::Print(const TBitmap& picture, const TRect& target) {
  QPainter painter;
  if (!painter.begin(&printer_)) throw Error("The printer could not start the job");
  // The picture is stretched by the device, never enlarged here.
  painter.drawImage(QRect(static_cast<int>(target.Left), static_cast<int>(target.Top),
                          static_cast<int>(target.Width()), static_cast<int>(target.Height())),
                    BitmapToQImage(picture));
  if (!painter.end()) throw Error("The printer could not finish the job");
}

bool TQtPrinter::Setup() {
  QPrintDialog dialog(&printer_, parent_);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kroma
