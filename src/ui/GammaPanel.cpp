/*
 * Paints the pen and brush colours as two overlapping swatches, with the brush swatch behind, and
 * the first colour's RGB values below them. It repaints whenever the editor's gamma reports a
 * change. Releasing the mouse over a swatch hands the click to gammaSwatchClick and then flushes
 * the editor's changes.
 */
#include "ui/GammaPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/ColorList.h"
#include "editor/KromaF.h"
#include "editor/Prompts.h"

namespace kroma {
namespace {

QColor ToQColor(TColor c) {
  c = ColorToRGB(c);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

TGammaPanel::TGammaPanel(TKromaF& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName("gamma");
  setMinimumSize(96, 96);
  setToolTip(tr("Pen colour (front) and brush colour (back): click one to change it"));
  editor_.gamma.Subscribe([this] { update(); });
}

QRect TGammaPanel::FirstSwatch() const { return {8, 8, 40, 40}; }
QRect TGammaPanel::SecondSwatch() const { return {32, 32, 40, 40}; }

void TGammaPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.setPen(palette().windowText().color());
  // The second swatch is painted first so the first one covers it where they overlap; the outline
  // is shrunk by one pixel to stay inside the square.
  for (auto [swatch, color] : {std::pair{SecondSwatch(), editor_.gamma.SecondColor()},
                               std::pair{FirstSwatch(), editor_.gamma.FirstColor()}}) {
    painter.fillRect(swatch, ToQColor(color));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  }
  const TColor first = ColorToRGB(editor_.gamma.FirstColor());
  painter.drawText(QRect(8, 76, width() - 8, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QString("R %1 G %2 B %3").arg(GetRValue(first)).arg(GetGValue(first)).arg(GetBValue(first)));
}

void TGammaPanel::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // The first swatch lies in front where they overlap.
  const bool first = FirstSwatch().contains(p);
  // Example: the first swatch spans 8..47 and the second 32..71, so (40,40) picks the first,
  // (60,60) the second and (2,2) neither.
  if (!first && !SecondSwatch().contains(p)) return;
  gammaSwatchClick(editor_, first);
  editor_.FlushChanges();
}

}  // namespace kroma
