/*
 * Keeps a 2-pixel grey strip on the viewport at one frame edge, shown or hidden by Sync from the
 * editor's frame markers.
 */
#include "ui/FrameMarkers.h"

#include <QString>
#include <algorithm>

#include "editor/KromaF.h"

namespace kroma {

TFrameMarkerWidget::TFrameMarkerWidget(const TKromaF& editor, TEdge edge, QWidget* image, QWidget* viewport)
    : QWidget(viewport), editor_(editor), edge_(edge), image_(image) {
  setObjectName(edge == TEdge::Left ? "BOF" : "EOF");
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, Qt::gray);
  setPalette(grey);
  hide();
}

void TFrameMarkerWidget::Sync() {
  const TKromaF::TFrameMarkers& m = editor_.FFrameMarkers;
  if (!m.Visible) {
    hide();
    return;
  }
  const int x = edge_ == TEdge::Left ? m.Left : m.Right;
  // Maps the marker's x from image coordinates to the viewport, with a height of at least 1.
  setGeometry(QRect(image_->mapTo(parentWidget(), QPoint(x, 0)), QSize(2, std::max(1, m.Height))));
  setToolTip(QString::fromStdString(m.Hint));
  if (isHidden()) {
    show();
    raise();
  }
}

}  // namespace kroma
