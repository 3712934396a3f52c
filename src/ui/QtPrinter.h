#pragma once
// The printer through Qt: the default printer (or a PDF file), its page in
// device pixels, one job per print, the print dialog for setup.
#include <QPrinter>
#include <memory>

#include "editor/Printer.h"

class QWidget;

namespace kroma {

class TQtPrinter : public IPrinter {
 public:
  explicit TQtPrinter(QWidget* parent);
  TPoint PageSize() override;
  void Print(const TBitmap& picture, const TRect& target) override;
  bool Setup() override;
  // The printer itself (tests print to a PDF file).
  QPrinter& Device() { return printer_; }

 private:
  QWidget* parent_;
  QPrinter printer_;
};

}  // namespace kroma
