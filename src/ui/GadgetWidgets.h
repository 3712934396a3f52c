#pragma once
// The gadgets over the image in the window: one widget per gadget model
// (editor/gadgets/Gadget.h) on the scroll box's viewport, placed through
// the image widget like the range overlays. It shows the gadget as its
// model says, forwards the mouse to it (dragging), opens the gadget's
// popup menu on a right click and runs its double-click command. A
// gadget that draws itself is shown as it paints; labels as the text
// renderer draws them.
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

class QMenu;

namespace kroma {

class TKromaF;
class TGadget;

class TGadgetWidget : public QWidget {
 public:
  // `runCommand` runs a command row as the menus do (errors shown).
  TGadgetWidget(TKromaF& editor, TGadget& gadget, QWidget* image, QWidget* viewport, QMenu* popup,
                std::function<void(const std::string&)> runCommand);
  ~TGadgetWidget() override;
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TKromaF& editor_;
  TGadget& gadget_;
  QWidget* image_;
  QMenu* popup_;
  std::function<void(const std::string&)> runCommand_;
  QImage look_;
  std::string lookKey_;
};

// What a label gadget looks like: its lines in its font and colour on a
// transparent ground, as the text renderer draws them.
QImage LabelImage(const TGadget& gadget);

}  // namespace kroma
