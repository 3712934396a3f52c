// Two windows that judge an export before it is written: the JPEG preview
// "TJpegPreviewF" (the image as it comes back from JPEG compression at a
// quality, and the size it takes) and the PNG transparency window
// "TpngTransparentF" (the image saved as PNG with one alpha level or with
// the first smart shape as its alpha).
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/FileIO.h"
#include "editor/BackgroundWork.h"
#include "editor/Commands.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/gadgets/SmartShapeGadget.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "effects/MaskBlend.h"
#include "files/JpegCodec.h"
#include "files/PngCodec.h"

namespace kroma {
namespace {

// The chosen name with `ext` in place of its own extension.
std::string WithExtension(const std::string& path, const char* ext) {
  return std::filesystem::path(path).replace_extension(ext).string();
}

// ---- JPEG preview ----

class TJpegPreviewF : public TToolWindow {
 public:
  explicit TJpegPreviewF(TKromaF& f) : TToolWindow("TJpegPreviewF", "JPEG Preview"), f_(f) {
    StayOnTop = true;
    TToolControl& quality = Add(RangeControl(TControlKind::ScrollBar, "quality", "Quality", 1, 100, 10));
    quality.Horizontal = false;
    quality.OnChange = [this] { jpegShowClick(); };
    TToolControl gray{.Name = "jpgGray", .Kind = TControlKind::CheckBox, .Caption = "Grayscale"};
    gray.OnChange = [this] { jpegShowClick(); };
    Add(std::move(gray));
    Add({.Name = "jpegsize", .Kind = TControlKind::Label, .Text = "Size="});
    Add(ButtonControl("jpegSave", "Save")).OnClick = [this] { jpegSaveClick(); };
    Add(ButtonControl("jpegAssign", "Use")).OnClick = [this] { jpegAssignClick(); };
    Add({.Name = "jpg", .Kind = TControlKind::Picture});
  }

  // Encodes the image in memory at the quality and shows it decoded, with
  // the size it took. Renders run in the background; while the bar moves
  // only the latest quality is drawn.
  void jpegShowClick() {
    auto image = std::make_shared<TBitmap>(f_.Image());
    image->SetPixelFormat(pf24bit);
    const int quality = Control("quality").Position;
    const bool gray = Control("jpgGray").Checked;
    auto size = std::make_shared<std::size_t>(0);
    const unsigned number = ++latest_;
    f_.Desktop.Background().Post(
        [image, size, quality, gray] {
          const std::vector<std::uint8_t> bytes = WriteJpeg(*image, quality, gray);
          *size = bytes.size();
          TBitmap decoded;
          ReadJpeg(bytes, decoded);
          *image = std::move(decoded);
        },
        [this, image, size, number](std::exception_ptr error) {
          if (number != latest_) return;  // a newer render is on its way
          if (error) std::rethrow_exception(error);
          preview_ = *image;
          SetCaption("jpegsize", "Size=" + std::to_string(*size));
          SetPicture("jpg", std::move(*image));
        });
  }

 private:
  // The image at the bar's quality, in colour whatever the box says.
  void jpegSaveClick() {
    TFileChoice choice;
    choice.Title = "Save JPEG";
    choice.Filters = {{"JPEG Files", "*.jpg;*.jpeg"}};
    choice.DefaultExt = "jpg";
    std::string path;
    if (!f_.Prompts.ChooseSaveFile(choice, path)) return;
    WriteFileAtomic(WithExtension(path, ".jpg"), WriteJpeg(f_.Image(), Control("quality").Position, false));
    SetCaption("jpegsize", "jpeg size");
  }

  // The preview becomes the image, losses (and grey) included.
  void jpegAssignClick() {
    f_.Desktop.Background().Wait();
    if (preview_.Empty()) return;
    f_.Image().Assign(preview_);
    f_.ResizeUndoSlots(preview_.Width(), preview_.Height());
    f_.ImageReplaced();
    Close();
  }

  TKromaF& f_;
  TBitmap preview_;
  unsigned latest_ = 0;
};

// ---- PNG transparency ----

constexpr TColor kModeOn = 255;          // red
constexpr TColor kModeOff = 12632256;    // silver

// 48 x 48, squares of 8 pixels in two blues: what shows through.
TBitmap Checkerboard() {
  TBitmap b(48, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      b.SetPixel(x, y, ((x / 8) + (y / 8)) % 2 == 0 ? RGB(162, 199, 236) : RGB(125, 155, 215));
  return b;
}

class TpngTransparentF : public TToolWindow {
 public:
  explicit TpngTransparentF(TKromaF& f) : TToolWindow("TpngTransparentF", "PNG Transparency"), f_(f) {
    Modal = true;
    Add(ButtonControl("cmdUniform", "Uniform")).OnClick = [this] { SetMode(false); };
    Add(ButtonControl("cmdShape", "Use Shape")).OnClick = [this] { SetMode(true); };
    Add(RangeControl(TControlKind::ScrollBar, "sbalpha", "Uniform Transparency Level", 0, 255, 255)).OnChange =
        [this] { Render(); };
    Add(ButtonControl("cmdSave", "Save")).OnClick = [this] { cmdSaveClick(); };
    Add({.Name = "Image1", .Kind = TControlKind::Picture});
    SetColor("cmdUniform", kModeOn);
    SetColor("cmdShape", kModeOff);
  }

  // The work image is copied when the window opens; the window never
  // changes it.
  void FormShow() {
    source_ = f_.Image();
    source_.SetPixelFormat(pf24bit);
    SetPicture("Image1", source_);
    Show();
    Render();
  }

 private:
  void SetMode(bool shape) {
    shape_ = shape;
    SetColor("cmdUniform", shape ? kModeOff : kModeOn);
    SetColor("cmdShape", shape ? kModeOn : kModeOff);
    SetEnabled("sbalpha", !shape);
    Render();
  }

  // The alpha of every pixel: the bar's level, or 255 - round(mean of the
  // shape's channels) where the first smart shape is painted on white.
  TBitmap Alpha() {
    TBitmap alpha(source_.Width(), source_.Height(), pf8bit, std::vector<TColor>(256, clBlack));
    if (!shape_) {
      const auto level = static_cast<std::uint8_t>(Control("sbalpha").Position);
      for (int y = 0; y < alpha.Height(); ++y) std::fill_n(alpha.ScanLine(y), alpha.Width(), level);
      return alpha;
    }
    auto& shape = dynamic_cast<TSmartShapeGadget&>(f_.Gadgets().Get("GadSmart1"));
    shape.SetBounds(shape.Left, shape.Top, source_.Width(), source_.Height());
    shape.Notify();
    TBitmap painted(source_.Width(), source_.Height());
    shape.PaintTo(painted.Canvas(), 0, 0, 1, 1);
    for (int y = 0; y < alpha.Height(); ++y) {
      const std::uint8_t* p = painted.ScanLine(y);
      std::uint8_t* a = alpha.ScanLine(y);
      for (int x = 0; x < alpha.Width(); ++x, p += 3)
        a[x] = static_cast<std::uint8_t>(255 - std::lrint((p[0] + p[1] + p[2]) / 3.0));
    }
    return alpha;
  }

  void Render() {
    if (source_.Empty()) return;
    TBitmap back(source_.Width(), source_.Height());
    back.Canvas().StretchDraw(back.BoundsRect(), board_);
    TBitmap shown;
    MaskBlend(back, source_, Alpha(), 0, 1.0, shown);
    SetPicture("Image1", std::move(shown));
  }

  void cmdSaveClick() {
    TFileChoice choice;
    choice.Title = "Save PNG";
    choice.Filters = {{"Portable Network Graphics Files (*.png)", "*.png"}};
    choice.DefaultExt = "png";
    std::string path;
    if (!f_.Prompts.ChooseSaveFile(choice, path) || source_.Empty()) return;
    WriteFileAtomic(WithExtension(path, ".png"), WritePngWithAlpha(source_, Alpha()));
  }

  TKromaF& f_;
  TBitmap source_;
  TBitmap board_ = Checkerboard();
  bool shape_ = false;
};

}  // namespace

void RegisterExportWindows(TToolWindowClasses& classes) {
  classes.Add({.Name = "TJpegPreviewF",
               .Make = [](TKromaF& f) { return std::make_unique<TJpegPreviewF>(f); },
               .Open =
                   [](TKromaF&, TToolWindow& w) {
                     w.Show();
                     static_cast<TJpegPreviewF&>(w).jpegShowClick();
                   }});
  classes.Add({.Name = "TpngTransparentF",
               .Make = [](TKromaF& f) { return std::make_unique<TpngTransparentF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { static_cast<TpngTransparentF&>(w).FormShow(); }});
}

void RegisterExportWindowCommands(TCommandTable& t) {
  t.Add({.Id = "QuickJPEG1Click", .Path = "&Image/&Quick/JPEG Preview...",
         .Run = [](TKromaF& f) { f.Windows().Open("TJpegPreviewF"); }, .KeepsPixelFormat = true});
  t.Add({.Id = "PNGTransparency1Click", .Path = "&Image/&Quick/PNG Transparency...",
         .Run = [](TKromaF& f) { f.Windows().Open("TpngTransparentF"); }, .KeepsPixelFormat = true});
}

}  // namespace kroma
