#pragma once
// PatList: the 32 patterns of the pattern store, one row of 12 pixels
// each, drawn enlarged. A click makes a pattern the canvas brush; a right
// click opens its menu (Update, Edit).
#include <QWidget>

class QMenu;

namespace kroma {

class TKromaF;

class TPatternListWidget : public QWidget {
 public:
  TPatternListWidget(TKromaF& editor, QMenu* popup);
  QSize sizeHint() const override;
  void SetPopup(QMenu* popup) { popup_ = popup; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TKromaF& editor_;
  QMenu* popup_;
};

}  // namespace kroma
