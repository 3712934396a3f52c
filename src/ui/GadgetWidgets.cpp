/*
 * Shows each gadget as a widget on the viewport and passes mouse input back to it. The constructor
 * hooks the gadget's Changed callback to Sync, and the destructor unhooks it. Sync hides an
 * invisible gadget or rebuilds its look when needed, then places the widget through the image
 * widget's mapping. A look comes from DrawnImage for gadgets that paint themselves, otherwise from
 * LabelImage. Right clicks record the gadget in FPopupComponent before opening the shared popup
 * menu.
 */
#include "ui/GadgetWidgets.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Numeric.h"
#include "core/Text.h"
#include "editor/KromaF.h"
#include "editor/gadgets/LabelGadget.h"

namespace kroma {
namespace {

// Keeps gadget positions within ±1000000 before mapping them to widget coordinates.
int Fit(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -1000000, 1000000)); }

TMouseButton ButtonOf(Qt::MouseButton b) {
  // Any button other than right or middle counts as the left one.
  return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

TShiftState KeysOf(const QMouseEvent* e) {
  TShiftState s = 0;
  if (e->modifiers() & Qt::ShiftModifier) s |= ssShift;
  if (e->modifiers() & Qt::ControlModifier) s |= ssCtrl;
  if (e->modifiers() & Qt::AltModifier) s |= ssAlt;
  return s;
}

// A gadget that paints itself, drawn once on white and once on black:
// pixels alike in both are its own, the others show what lies below.
QImage DrawnImage(const TGadget& gadget, bool& drawn) {
  const int w = std::max(1, gadget.Width()), h = std::max(1, gadget.Height());
  TBitmap onWhite(w, h), onBlack(w, h);
  onBlack.Fill(clBlack);
  drawn = gadget.PaintLook(onWhite.Canvas(), true);
  if (!drawn) return {};
  gadget.PaintLook(onBlack.Canvas(), true);
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* a = onWhite.ScanLine(y);
    const std::uint8_t* b = onBlack.ScanLine(y);
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Bitmap rows hold three bytes per pixel with blue first, so they are reversed into qRgb;
    // pixels that differ between the two grounds become fully transparent.
    for (int x = 0; x < w; ++x, a += 3, b += 3)
      out[x] = a[0] == b[0] && a[1] == b[1] && a[2] == b[2] ? qRgb(a[2], a[1], a[0]) : qRgba(0, 0, 0, 0);
  }
  return image;
}

}  // namespace

QImage LabelImage(const TGadget& gadget) {
  const auto* label = dynamic_cast<const TLabelGadget*>(&gadget);
  if (!label) return {};
  const int w = label->Width(), h = label->Height();
  QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const TColor c = ColorToRGB(label->Font.Color);
  const int lineHeight = std::max(1, GetFontMetrics(label->Font).Height);
  int y = 0;
  for (const std::string& line : label->Lines()) {
    const TTextMask mask = RenderTextMask(label->Font, line, {0, 0, w, lineHeight});
    for (int my = 0; my < mask.Bounds.Height(); ++my)
      for (int mx = 0; mx < mask.Bounds.Width(); ++mx) {
        const int px = mask.Bounds.Left + mx, py = y + mask.Bounds.Top + my;
        // The mask holds one alpha byte per pixel of its bounds, row by row.
        const int alpha = mask.Alpha[static_cast<std::size_t>(my * mask.Bounds.Width() + mx)];
        if (alpha == 0 || px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
        image.setPixel(px, py, qRgba(GetRValue(c) * alpha / 255, GetGValue(c) * alpha / 255,
                                     GetBValue(c) * alpha / 255, alpha));
      }
    // Line n starts at y = n × lineHeight, and pixels falling outside the image are dropped.
    y += lineHeight;
  }
  return image;
}

TGadgetWidget::TGadgetWidget(TKromaF& editor, TGadget& gadget, QWidget* image, QWidget* viewport, QMenu* popup,
                             std::function<void(const std::string&)> runCommand)
    : QWidget(viewport), editor_(editor), gadget_(gadget), image_(image), popup_(popup),
      runCommand_(std::move(runCommand)) {
  setObjectName(QString::fromStdString(gadget.Name()));
  setAttribute(Qt::WA_TranslucentBackground);
  // Each change to the model re-places and repaints the widget.
  gadget.Changed = [this] { Sync(); };
  hide();
  Sync();
}

// Clears the callback so the gadget cannot call into a destroyed widget.
TGadgetWidget::~TGadgetWidget() { gadget_.Changed = nullptr; }

void TGadgetWidget::Sync() {
  if (!gadget_.Visible) {
    hide();
    return;
  }
  // A gadget that draws itself is drawn again only when its look changed.
  if (const std::string key = gadget_.LookKey(); key.empty() || key != lookKey_ || look_.isNull()) {
    bool drawn = false;
    look_ = DrawnImage(gadget_, drawn);
    // For a gadget that is not a label this gives a null image, so nothing is painted.
    if (!drawn) look_ = LabelImage(gadget_);
    lookKey_ = key;
  }
  const QPoint at = image_->mapTo(parentWidget(), QPoint(Fit(gadget_.Left), Fit(gadget_.Top)));
  setGeometry(QRect(at, QSize(std::max(1, gadget_.Width()), std::max(1, gadget_.Height()))));
  if (isHidden()) {
    show();
    raise();
  }
  update();
}

void TGadgetWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, look_);
}

void TGadgetWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // Recording the gadget lets the popup menu fill find its controller; a right press is not
    // forwarded to the gadget.
    editor_.FPopupComponent = gadget_.Name();
    const QPoint p = event->position().toPoint();
    gadget_.PopupOpening(p.x(), p.y());
    if (popup_) popup_->popup(event->globalPosition().toPoint());
    return;
  }
  const QPoint p = event->position().toPoint();
  gadget_.Mouse(TMousePhase::Down, p.x(), p.y(), ButtonOf(event->button()), KeysOf(event));
}

void TGadgetWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Moves always report the left button.
  gadget_.Mouse(TMousePhase::Move, p.x(), p.y(), mbLeft, KeysOf(event));
}

void TGadgetWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  gadget_.Mouse(TMousePhase::Up, p.x(), p.y(), ButtonOf(event->button()), KeysOf(event));
}

void TGadgetWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const std::string command = gadget_.DoubleClickCommand();
  if (event->button() != Qt::LeftButton || command.empty()) return;
  editor_.FPopupComponent = gadget_.Name();
  runCommand_(command);
}

}  // namespace kroma
