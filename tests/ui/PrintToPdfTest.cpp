// Printing through Qt on the offscreen platform, into a PDF file: the job
// is written and holds a page.
#include <gtest/gtest.h>

#include <QFile>

#include "core/Bitmap.h"
#include "ui/QtPrinter.h"
#include "UiTestSupport.h"

namespace kroma {
namespace {

using PrintToPdfTest = TUiTest;

TEST_F(PrintToPdfTest, AJobBecomesAPdfPage) {
  TQtPrinter printer(nullptr);
  printer.Device().setOutputFormat(QPrinter::PdfFormat);
  const QString path = QString::fromStdString(folder_ + "/print.pdf");
  printer.Device().setOutputFileName(path);
  const TPoint page = printer.PageSize();
  EXPECT_GT(page.x, 400);
  EXPECT_GT(page.y, 400);
  TBitmap image(40, 30);
  image.Fill(clBlue);
  printer.Print(image, TRect{10, 10, 90, 70});
  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_TRUE(bytes.contains("/Type /Page"));
}

}  // namespace
}  // namespace kroma
