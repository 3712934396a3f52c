/*
 * Shows the editor's pattern store as a fixed column of rows and turns a press on a row into the
 * editor's pattern choice. Painting reads FPatterns and FPatternIndex from the editor each time,
 * so the list shows whatever the editor last set.
 */
#include "ui/PatternListWidget.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "core/Bitmap.h"
#include "editor/KromaF.h"
#include "ui/ImageConvert.h"

namespace kroma {
namespace {

// 32 rows of 12 pixels make the fixed 32 by 384 widget; pattern i is the 8 by 8 cell of the store
// starting at x = i * 8.
constexpr int kRowHeight = 12, kWidth = 32, kPatterns = 32;

}  // namespace

TPatternListWidget::TPatternListWidget(TKromaF& editor, QMenu* popup) : editor_(editor), popup_(popup) {
  setObjectName("PatList");
  setToolTip("Patterns\nRight-click to\nUpdate or Edit");
  setFixedSize(sizeHint());
}

QSize TPatternListWidget::sizeHint() const { return {kWidth, kRowHeight * kPatterns}; }

// Each pattern stretched into its row less a pixel on every side; the
// selected row framed.
void TPatternListWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QImage store = BitmapToQImage(editor_.FPatterns);
  for (int i = 0; i < kPatterns; ++i) {
    const QRect row(0, i * kRowHeight, kWidth, kRowHeight);
    painter.drawImage(row.adjusted(1, 1, -1, -1), store, QRect(i * 8, 0, 8, 8));
    if (i == editor_.FPatternIndex) {
      painter.setPen(palette().highlight().color());
      painter.drawRect(row.adjusted(0, 0, -1, -1));
    }
  }
}

void TPatternListWidget::mousePressEvent(QMouseEvent* event) {
  // The row comes from the press height: y = 30 gives 30 / 12 = row 2; a press at y 384 or below
  // gives 32 or more and is dropped.
  const int index = static_cast<int>(event->position().y()) / kRowHeight;
  if (index < 0 || index >= kPatterns) return;
  // The click is applied and flushed before the repaint so the frame moves to the new row; a right
  // click selects the row too before its menu opens.
  editor_.PatListClick(index);
  editor_.FlushChanges();
  update();
  if (event->button() == Qt::RightButton && popup_) popup_->popup(event->globalPosition().toPoint());
}

}  // namespace kroma
