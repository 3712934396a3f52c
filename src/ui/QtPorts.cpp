/*
 * Qt forms of the editor's prompts and desktop services. TQtPrompts opens modal dialogs on parent_
 * and writes a result back only when the user accepts, returning false otherwise. TQtDesktop
 * serves the clipboard, one repeating timer, a millisecond clock, cursor moves through toScreen_,
 * a printer made on first need and a screen grab that goes through the desktop portal on Wayland.
 */
#include "ui/QtPorts.h"

#include <QClipboard>
#include <QColorDialog>
#include <QDBusConnection>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPrinterInfo>
#include <QScreen>
#include <QStringList>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "editor/KromaF.h"
#include "ui/ImageConvert.h"
#include "ui/PortalScreenshot.h"
#include "ui/QtPrinter.h"

namespace kroma {
namespace {

// The desktop may ask the user before its first screenshot.
constexpr int kPortalWaitMs = 60000;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A dialog a command opens while the pointer shows it busy gets the plain
// pointer back for as long as it is open.
class TDialogPointer {
 public:
  // The arrow is pushed only when an override pointer is on, so the destructor's restore pops just
  // the one pushed here.
  TDialogPointer() : overridden_(QGuiApplication::overrideCursor() != nullptr) {
    if (overridden_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~TDialogPointer() {
    if (overridden_) QGuiApplication::restoreOverrideCursor();
  }
  TDialogPointer(const TDialogPointer&) = delete;
  TDialogPointer& operator=(const TDialogPointer&) = delete;

 private:
  bool overridden_;
};

QString FilterText(const TFileChoice& choice) {
  QStringList parts;
  // A filter named Images with patterns "*.png;*.bmp" becomes "Images (*.png *.bmp)"; filters are
  // joined with ";;" as QFileDialog expects.
  for (const TFileFilter& f : choice.Filters) parts << Q(f.Name) + " (" + Q(f.Patterns).replace(';', ' ') + ")";
  return parts.join(";;");
}

}  // namespace

bool TQtPrompts::InputQuery(const std::string& caption, const std::string& prompt, std::string& text) {
  const TDialogPointer pointer;
  QInputDialog dialog(parent_);
  dialog.setWindowTitle(Q(caption));
  dialog.setLabelText(Q(prompt));
  dialog.setTextValue(Q(text));
  // A cancelled dialog leaves text as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  text = dialog.textValue().toStdString();
  return true;
}

void TQtPrompts::ShowMessage(const std::string& text) {
  const TDialogPointer pointer;
  QMessageBox::information(parent_, Q(std::string(kAppTitle)), Q(text));
}

bool TQtPrompts::AskYesNo(const std::string& text) {
  const TDialogPointer pointer;
  return QMessageBox::question(parent_, Q(std::string(kAppTitle)), Q(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

bool TQtPrompts::ChooseOpenFile(const TFileChoice& choice, std::string& path) {
  const TDialogPointer pointer;
  QString chosen = QFileDialog::getOpenFileName(parent_, Q(choice.Title), Q(choice.InitialPath), FilterText(choice));
  if (chosen.isEmpty()) return false;
  path = chosen.toStdString();
  return true;
}

bool TQtPrompts::ChooseSaveFile(const TFileChoice& choice, std::string& path) {
  const TDialogPointer pointer;
  QString chosen = QFileDialog::getSaveFileName(parent_, Q(choice.Title), Q(choice.InitialPath), FilterText(choice));
  if (chosen.isEmpty()) return false;
  // A name typed without a suffix gets the default one: "pic" with DefaultExt "bmp" becomes
  // "pic.bmp", while "pic.png" is kept.
  if (!choice.DefaultExt.empty() && QFileInfo(chosen).suffix().isEmpty()) chosen += "." + Q(choice.DefaultExt);
  path = chosen.toStdString();
  return true;
}

bool TQtPrompts::ChooseColor(TColor& color) {
  const TDialogPointer pointer;
  // The dialog starts on the RGB form of the colour; a cancelled dialog returns an invalid colour
  // and color is left alone.
  TColor c = ColorToRGB(color);
  QColor chosen = QColorDialog::getColor(QColor(GetRValue(c), GetGValue(c), GetBValue(c)), parent_);
  if (!chosen.isValid()) return false;
  color = RGB(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

namespace {

// The still screen full-screen under a rectangle the mouse drags.
class TAreaChooser : public QDialog {
 public:
  explicit TAreaChooser(const QImage& screen) : screen_(screen) {
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setCursor(Qt::CrossCursor);
  }
  // Normalized, so a drag up or to the left still gives a positive width and height.
  QRect Area() const { return QRect(from_, to_).normalized(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, screen_);
    if (dragging_ || done_) {
      p.setPen(QPen(Qt::red, 1, Qt::DashLine));
      p.drawRect(Area());
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    from_ = to_ = e->position().toPoint();
    dragging_ = true;
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!dragging_) return;
    to_ = e->position().toPoint();
    update();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    to_ = e->position().toPoint();
    dragging_ = false;
    done_ = true;
    // A click without a drag gives an empty area, and the chooser stays open for another drag.
    if (Area().width() > 0 && Area().height() > 0) accept();
  }

 private:
  QImage screen_;
  QPoint from_, to_;
  bool dragging_ = false, done_ = false;
};

}  // namespace

bool TQtPrompts::ChooseScreenArea(const TBitmap& screen, TRect& area) {
  TAreaChooser chooser(BitmapToQImage(screen));
  // The chooser covers the primary screen and draws the picture from its top left, so the area is
  // in the chooser's coordinates.
  if (QScreen* s = QGuiApplication::primaryScreen()) chooser.setGeometry(s->geometry());
  chooser.showFullScreen();
  if (chooser.exec() != QDialog::Accepted) return false;  // Escape rejects
  const QRect r = chooser.Area();
  // Right and bottom are left plus width and top plus height: a drag from (10,20) to (50,60) makes
  // a QRect 41 wide and high, so the area is {10, 20, 51, 61}.
  area = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  return true;
}

bool TQtPrompts::ChooseFont(TFont& font) {
  const TDialogPointer pointer;
  QFont start(Q(font.Name), font.Size);
  start.setBold(font.Style & fsBold);
  start.setItalic(font.Style & fsItalic);
  start.setUnderline(font.Style & fsUnderline);
  start.setStrikeOut(font.Style & fsStrikeOut);
  bool ok = false;
  QFont chosen = QFontDialog::getFont(&ok, start, parent_);
  if (!ok) return false;
  font.Name = chosen.family().toStdString();
  // A font sized in pixels reports a point size of -1; the old size is then kept.
  if (chosen.pointSize() > 0) font.Size = chosen.pointSize();
  font.Style = (chosen.bold() ? fsBold : 0u) | (chosen.italic() ? fsItalic : 0u) |
               (chosen.underline() ? fsUnderline : 0u) | (chosen.strikeOut() ? fsStrikeOut : 0u);
  return true;
}

TQtDesktop::TQtDesktop(std::function<QPoint(TPoint)> toScreen, std::function<void(const std::exception&)> onError)
    : toScreen_(std::move(toScreen)), background_(std::move(onError)) {
  clock_.start();
}

TQtDesktop::~TQtDesktop() = default;

IPrinter* TQtDesktop::Printer() {
  // Made only when Qt lists a printer; with none, nullptr is returned and the next call checks
  // again.
  if (!printer_ && !QPrinterInfo::availablePrinters().isEmpty()) printer_ = std::make_unique<TQtPrinter>(nullptr);
  return printer_.get();
}

bool TQtDesktop::GetClipboardImage(TBitmap& image) {
  QImage clipboard = QGuiApplication::clipboard()->image();
  // An empty clipboard or one without an image gives false and leaves image untouched.
  if (clipboard.isNull() || clipboard.width() == 0 || clipboard.height() == 0) return false;
  QImageToBitmap(clipboard, image);
  return true;
}

void TQtDesktop::SetClipboardImage(const TBitmap& image) {
  QGuiApplication::clipboard()->setImage(BitmapToQImage(image));
}

void TQtDesktop::StartTimer(int intervalMs, std::function<void()> onTick) {
  // One timer only: a new start drops the previous handler before connecting the new one, so the
  // old ticks stop.
  QObject::disconnect(tick_);
  tick_ = QObject::connect(&timer_, &QTimer::timeout, std::move(onTick));
  timer_.start(intervalMs);
}

void TQtDesktop::StopTimer() {
  timer_.stop();
  QObject::disconnect(tick_);
}

std::uint32_t TQtDesktop::TickCount() { return static_cast<std::uint32_t>(clock_.elapsed()); }

void TQtDesktop::WarpCursor(TPoint imagePoint) { QCursor::setPos(toScreen_(imagePoint)); }

bool TQtDesktop::GrabScreen(TBitmap& screen) {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return false;
  QImage image;
  QSize logical = s->geometry().size();
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    // Wayland lets no program read the screen: the desktop takes the
    // picture, of every screen, after asking the user the first time.
    QDBusConnection bus = QDBusConnection::sessionBus();
    image = PortalScreenshot(bus, kPortalWaitMs);
    // The portal's picture covers every screen, so its logical size is the virtual desktop's.
    logical = s->virtualGeometry().size();
  } else {
    image = s->grabWindow(0).toImage();
  }
  if (image.isNull()) return false;
  // High-density screens grab device pixels: the image takes the logical size.
  if (image.size() != logical && !logical.isEmpty())
    image = image.scaled(logical, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QImageToBitmap(image, screen);
  return true;
}

}  // namespace kroma
