#pragma once
// The two grey markers of Image > Frames > Go at the left (BOF) and right
// (EOF) edge of the current frame, over the image; each shows the frame's
// number as its hint.
#include <QWidget>

namespace kroma {

class TKromaF;

class TFrameMarkerWidget : public QWidget {
 public:
  enum class TEdge { Left, Right };
  // `image`: the image widget; `viewport`: the widget both lie on.
  TFrameMarkerWidget(const TKromaF& editor, TEdge edge, QWidget* image, QWidget* viewport);
  void Sync();

 private:
  const TKromaF& editor_;
  TEdge edge_;
  QWidget* image_;
};

}  // namespace kroma
