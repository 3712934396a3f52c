// The bump editor "TBumpEditF" (Image > Quick > Quick Bumper): bitmaps of
// up to 50 x 50 pixels edited in a magnified view with a few tools; after
// each stroke the view is shrunk back into the bitmap. The bitmap comes
// from a BMP file or the range and goes back to a file or onto the image.
#include <algorithm>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/BmpCodec.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/ranges/RangeArea.h"
#include "editor/windows/BumpEditor.h"
#include "editor/windows/ToolWindows.h"
#include "files/ImageFiles.h"

namespace kroma {
namespace {

// kMaxSide bounds bitmaps taken from a file or the range, and the growth done by Trim. kMinTrim is
// only the floor for shrinking with Trim. kView is the side of the magnified view: 256 / 50 = 5
// gives a 250-pixel view, and 256 / 16 = 16 gives a 256-pixel view.
constexpr int kMaxSide = 50, kMinTrim = 16, kView = 256;
constexpr const char* kTooLarge = "selection too large (>50)!";

// name is the menu control, caption its menu path, and key the value stored in symbolKey_ and
// tested in picMouse.
struct TSymbol {
  const char *name, *caption, *key;
};
constexpr TSymbol kSymbols[] = {{"Free1", "Symbol/Freehand", "freehand"},  {"Block1", "Symbol/Block", "block"},
                                {"Line1", "Symbol/Line", "line"},          {"Ellipse1", "Symbol/Ellipse", "ellipse"},
                                {"Rectangle1", "Symbol/Rectangle", "rectangle"},
                                {"RoundRectangle1", "Symbol/Round Rectangle", "roundrect"},
                                {"Flood1", "Symbol/FloodFill", "floodfill"}, {"Text1", "Symbol/Text", "text"}};

// The bump editor keeps two bitmaps. edited_ is the real bitmap; view_ is the same bitmap
// magnified by Scale(). Strokes are drawn on view_ and copied back into edited_ by ShrinkView.
class TBumpEditF : public TBumpEditor {
 public:
  explicit TBumpEditF(TKromaF& f) : TBumpEditor("TBumpEditF", "BMP Editor"), f_(f) {
    Add({.Name = "pic", .Kind = TControlKind::Picture}).OnMouse = [this](TMousePhase phase, int x, int y, TMouseButton,
                                                                         TShiftState) { picMouse(phase, x, y); };
    Add({.Name = "Editor", .Kind = TControlKind::Picture});
    Add({.Name = "StatusBar1", .Kind = TControlKind::Label});
    Add(ButtonControl("FirstColor", "Line colour")).OnClick = [this] { AskColor(first_, "FirstColor"); };
    Add(ButtonControl("SecondColor", "Fill colour")).OnClick = [this] { AskColor(second_, "SecondColor"); };
    // name + 4 skips the "trim" or "move" prefix, so "trimup" gets the caption "Size up".
    for (const char* name : {"trimup", "trimdown", "trimleft", "trimright"})
      Add(ButtonControl(name, std::string("Size ") + (name + 4))).OnClick = [this, name] { Trim(name); };
    for (const char* name : {"moveup", "movedown", "moveleft", "moveright"})
      Add(ButtonControl(name, std::string("Move ") + (name + 4))).OnClick = [this, name] { MoveClick(name); };
    Add({.Name = "testbtn", .Kind = TControlKind::Picture});
    Add({.Name = "test24btn", .Kind = TControlKind::Picture});
    const auto item = [this](const char* name, const char* caption, std::function<void()> run) {
      Add({.Name = name, .Kind = TControlKind::MenuItem, .Caption = caption}).OnClick = std::move(run);
    };
    item("Open1", "File/Open...", [this] { Open1Click(); });
    item("SaveAs1", "File/Save As...", [this] { SaveAs1Click(); });
    item("GetSelection1", "File/Get Selection", [this] { GetSelection1Click(); });
    // Draws the bitmap at its own size at the range's top-left corner; it is not stretched to the
    // range.
    item("PutSelection1", "File/Put Selection", [this] {
      const TRect r = f_.FRangeRect;
      f_.Canvas().Draw(r.Left, r.Top, edited_);
      f_.FlushChanges();
    });
    item("Format4bit1", "File/Format 4 bits", [this] { Format(pf4bit); });
    item("Format8bits1", "File/Format 8 bits", [this] { Format(pf8bit); });
    item("format24bits1", "File/format 24 bits", [this] { Format(pf24bit); });
    item("Undo1", "Edit/Undo", [this] { Undo1Click(); });
    item("Clear1", "Edit/Clear", [this] { FillAll(clWhite); });
    item("Fill1", "Edit/Fill", [this] { FillAll(second_); });
    item("Text2", "Edit/Text Font...", [this] {
      TFont font = view_.Canvas().Font;
      if (f_.Prompts.ChooseFont(font)) view_.Canvas().Font = font;
    });
    item("TextCaption1", "Edit/Text Caption...", [this] {
      std::string text = textCaption_;
      if (f_.Prompts.InputQuery("Bumper Text", "Enter Caption", text)) textCaption_ = text;
    });
    item("Clear2", "Brush/Clear", [this] { view_.Canvas().Brush.SetStyle(bsClear); });
    item("Solid1", "Brush/Solid", [this] { view_.Canvas().Brush.SetStyle(bsSolid); });
    // Pen width menu works as a radio group: all three items are unchecked, one is checked, and
    // each is shown again. The width takes effect on the next mouse press, multiplied by Scale().
    for (int w = 1; w <= 3; ++w)
      item(w == 1 ? "N11" : w == 2 ? "N21" : "N31", w == 1 ? "Pen/1" : w == 2 ? "Pen/2" : "Pen/3", [this, w] {
        penWidth_ = w;
        for (const char* n : {"N11", "N21", "N31"}) Control(n).Checked = false;
        Control(w == 1 ? "N11" : w == 2 ? "N21" : "N31").Checked = true;
        for (const char* n : {"N11", "N21", "N31"}) ShowAgain(n);
      });
    // Checks the menu items matching the defaults penWidth_ = 1 and symbolKey_ = "freehand".
    Control("N11").Checked = true;
    for (const TSymbol& s : kSymbols)
      item(s.name, s.caption, [this, key = std::string(s.key), name = std::string(s.name)] {
        symbolKey_ = key;
        for (const TSymbol& t : kSymbols) {
          Control(t.name).Checked = t.name == name;
          ShowAgain(t.name);
        }
      });
    Control("Free1").Checked = true;
    SetColor("FirstColor", first_);
    SetColor("SecondColor", second_);
    // Text is drawn on the magnified view, so the large font size shrinks with the stroke.
    view_.Canvas().Font.Name = "arial";
    view_.Canvas().Font.Size = 144;
    edited_ = TBitmap(16, 16);
    UpdateView();
  }

  // Throws before touching any state. The undo copy is dropped because it belongs to the old
  // bitmap's view.
  void SetBitmap(const TBitmap& bitmap) override {
    if (bitmap.Empty()) throw Error("The bump editor needs a bitmap of at least 1 x 1 pixels");
    edited_ = bitmap;
    undo_.reset();
    UpdateView();
  }
  const TBitmap& Bitmap() const override { return edited_; }

 private:
  // Integer division, so the view side is a multiple of the bitmap side: a 50 x 30 bitmap gives
  // 256 / 50 = 5. It needs a bitmap of at least 1 x 1 pixels.
  int Scale() const { return kView / std::max(edited_.Width(), edited_.Height()); }

  // Rebuilds the view from the bitmap at the current scale. The pen width is scaled so that one
  // unit of width covers one bitmap pixel.
  void UpdateView() {
    const int s = Scale();
    view_.SetSize(s * edited_.Width(), s * edited_.Height());
    view_.SetPixelFormat(pf24bit);
    TCanvas& c = view_.Canvas();
    c.StretchDraw(view_.BoundsRect(), edited_);
    c.Brush.SetColor(clWhite);
    c.Pen.Color = clBlack;
    c.Pen.Width = s * penWidth_;
    SetCaption("StatusBar1", "w=" + std::to_string(edited_.Width()) + " , h=" + std::to_string(edited_.Height()));
    ShowBitmaps();
  }

  // The bitmap, its magnified view and the glyph previews.
  void ShowBitmaps() {
    SetPicture("pic", view_);
    SetPicture("Editor", edited_);
    // The previews only show bitmaps exactly 16 or 24 pixels wide.
    if (edited_.Width() == 16) SetPicture("testbtn", edited_);
    if (edited_.Width() == 24) SetPicture("test24btn", edited_);
  }

  // Copies the edited view back into the bitmap, shrinking it by the scale factor.
  void ShrinkView() {
    edited_.Canvas().StretchDraw(edited_.BoundsRect(), view_);
    ShowBitmaps();
  }

  void AskColor(TColor& color, const char* button) {
    TColor chosen = color;
    if (!f_.Prompts.ChooseColor(chosen)) return;
    color = chosen;
    SetColor(button, chosen);
  }

  void picMouse(TMousePhase phase, int x, int y) {
    TCanvas& c = view_.Canvas();
    // Draws the current shape from a to b. For any other key it draws nothing.
    const auto figure = [&](TPoint a, TPoint b) {
      if (symbolKey_ == "line") {
        c.MoveTo(a.x, a.y);
        c.LineTo(b.x, b.y);
      } else if (symbolKey_ == "rectangle") {
        c.Rectangle(a.x, a.y, b.x, b.y);
      } else if (symbolKey_ == "roundrect") {
        c.RoundRect(a.x, a.y, b.x, b.y, 10, 10);
      } else if (symbolKey_ == "ellipse") {
        c.Ellipse(a.x, a.y, b.x, b.y);
      }
    };
    switch (phase) {
      case TMousePhase::Down:
        c.Pen.Color = first_;
        c.Pen.Width = Scale() * penWidth_;
        c.Brush.SetColor(second_);
        // The view is saved for undo before anything is drawn. Only this one stroke can be undone.
        undo_ = std::make_unique<TBitmap>(view_);
        start_ = last_ = {x, y};
        c.MoveTo(x, y);
        down_ = true;
        return;
      case TMousePhase::Move:
        if (!down_) return;
        if (symbolKey_ == "freehand") {
          c.Pen.Mode = pmCopy;
          c.LineTo(x, y);
        } else if (symbolKey_ == "line" || symbolKey_ == "rectangle" || symbolKey_ == "roundrect" ||
                   symbolKey_ == "ellipse") {
          // Not-xor drawn twice restores the pixels, so drawing the previous figure again erases
          // it before the new one is drawn.
          c.Pen.Mode = pmNotXor;
          figure(start_, last_);
          figure(start_, {x, y});
          last_ = {x, y};
        }
        SetPicture("pic", view_);
        return;
      case TMousePhase::Up: {
        if (!down_) return;
        c.Pen.Mode = pmCopy;
        const int s = Scale();
        if (symbolKey_ == "block") {
          // Fills the whole cell under the pointer, which is one bitmap pixel. With s = 10 and x =
          // 37 the cell spans 30 to 40.
          c.FillRect(TRect{s * (x / s), s * (y / s), s * (x / s) + s, s * (y / s) + s});
        } else if (symbolKey_ == "text") {
          const TBrushStyle kept = c.Brush.Style();
          c.Brush.SetStyle(bsClear);
          // Puts the text up and to the left of the pointer, by a seventh of its width and a fifth
          // of its height.
          c.TextOut(x - c.TextWidth(textCaption_) / 7, y - c.TextHeight(textCaption_) / 5, textCaption_);
          c.Brush.SetStyle(kept);
        } else if (symbolKey_ == "floodfill") {
          // Filling with the colour already there changes nothing.
          if (x >= 0 && y >= 0 && x < view_.Width() && y < view_.Height() &&
              ColorToRGB(c.Pixel(x, y)) != ColorToRGB(c.Brush.Color()))
            c.FloodFill(x, y, c.Pixel(x, y), fsSurface);
        } else {
          // Shapes are drawn in copy mode. For "freehand" figure draws nothing, because the line
          // was already drawn during Move.
          figure(start_, {x, y});
        }
        down_ = false;
        // Each stroke ends by shrinking the view back into the bitmap.
        ShrinkView();
        return;
      }
    }
  }

  // One level only: after one undo, undo_ is empty and a second call does nothing.
  void Undo1Click() {
    if (!undo_) return;
    view_ = *undo_;
    undo_.reset();
    ShrinkView();
  }

  // Fills both bitmaps directly and leaves undo_ unchanged.
  void FillAll(TColor color) {
    view_.Fill(color);
    edited_.Fill(color);
    ShowBitmaps();
  }

  void Format(TPixelFormat pf) {
    edited_.SetPixelFormat(pf);
    UpdateView();
  }

  // The bitmap grows or shrinks by a row or column at the bottom or right,
  // between 16 and 50 pixels.
  void Trim(const std::string& arrow) {
    // "trimup" and "trimleft" shrink the bitmap, and the other two grow it. A bitmap loaded at 10
    // pixels high can grow, but it cannot shrink, because 10 > 16 fails.
    int w = edited_.Width(), h = edited_.Height();
    if (arrow == "trimup" && h > kMinTrim) --h;
    if (arrow == "trimdown" && h < kMaxSide) ++h;
    if (arrow == "trimleft" && w > kMinTrim) --w;
    if (arrow == "trimright" && w < kMaxSide) ++w;
    // If nothing changed, it returns early and keeps the undo copy.
    if (w == edited_.Width() && h == edited_.Height()) return;
    edited_.SetSize(w, h);
    undo_.reset();
    UpdateView();
  }

  // The bitmap turns by one pixel; what leaves one side comes in at the other.
  void MoveClick(const std::string& arrow) {
    const int w = edited_.Width(), h = edited_.Height();
    // Reads come from this copy, because reading edited_ while writing it would read pixels that
    // have already moved.
    const TBitmap was = edited_;
    const int dx = arrow == "moveleft" ? 1 : arrow == "moveright" ? -1 : 0;
    const int dy = arrow == "moveup" ? 1 : arrow == "movedown" ? -1 : 0;
    // moveleft gives dx = 1, so each pixel takes its right neighbour. Adding w keeps the modulo
    // non-negative: x = 0 with dx = -1 reads (0 - 1 + w) % w = w - 1.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) edited_.SetPixel(x, y, was.GetPixel((x + dx + w) % w, (y + dy + h) % h));
    undo_.reset();
    UpdateView();
  }

  void Open1Click() {
    TFileChoice choice;
    choice.Title = "Open";
    choice.Filters = {{"BMP Files", "*.bmp"}};
    choice.DefaultExt = "bmp";
    std::string path;
    if (!f_.Prompts.ChooseOpenFile(choice, path)) return;
    TBitmap picture;
    LoadImageFile(path, picture);
    // A file larger than 50 pixels on either side is rejected with a message and leaves the editor
    // unchanged.
    if (picture.Width() > kMaxSide || picture.Height() > kMaxSide) {
      f_.Prompts.ShowMessage("bitmap too large!");
      return;
    }
    SetBitmap(picture);
  }

  void SaveAs1Click() {
    TFileChoice choice;
    choice.Title = "Save As";
    choice.Filters = {{"BMP Files", "*.bmp"}};
    choice.DefaultExt = "bmp";
    std::string path;
    if (!f_.Prompts.ChooseSaveFile(choice, path)) return;
    SaveBmpFile(path, edited_);
  }

  void GetSelection1Click() {
    const TRect r = RequireRangeArea(f_.FRangeRect, f_.Image());
    if (r.Width() > kMaxSide || r.Height() > kMaxSide) {
      f_.Prompts.ShowMessage(kTooLarge);
      return;
    }
    TBitmap picture(static_cast<int>(r.Width()), static_cast<int>(r.Height()));
    picture.Canvas().CopyRect(picture.BoundsRect(), f_.Image(), r);
    // Bitmaps taken through this menu item become 8-bit; the Range > Assign To > Bumper command
    // keeps the source format.
    picture.SetPixelFormat(pf8bit);
    SetBitmap(picture);
  }

  TKromaF& f_;
  TBitmap edited_, view_;
  // Only the view before the last stroke is kept.
  std::unique_ptr<TBitmap> undo_;  // the view before the last stroke
  std::string symbolKey_ = "freehand", textCaption_ = "B";
  TColor first_ = clBlack, second_ = clWhite;
  int penWidth_ = 1;
  // Both are in view coordinates, not bitmap pixels.
  TPoint start_{}, last_{};
  // Move and Up without an earlier Down are ignored.
  bool down_ = false;
};

}  // namespace

void RegisterBumpEditorWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TBumpEditF",
               .Make = [](TKromaF& f) { return std::make_unique<TBumpEditF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { w.Show(); }});
}

void RegisterBumpEditorCommands(TCommandTable& t) {
  t.Add({.Id = "QuickBumper1Click", .Path = "&Image/&Quick/Quick Bumper",
         .Run = [](TKromaF& f) { f.Windows().Open("TBumpEditF"); }, .KeepsPixelFormat = true});
  // Uses the same 50-pixel check as Get Selection. The bitmap is handed over before the window
  // opens, so the window shows it at once.
  t.Add({.Id = "Bumper1Click", .Path = "&Range/Assign To/Bumper", .Run = [](TKromaF& f) {
           const TRect r = RequireRangeArea(f.FRangeRect, f.Image());
           if (r.Width() > kMaxSide || r.Height() > kMaxSide) {
             f.Prompts.ShowMessage(kTooLarge);
             return;
           }
           TBitmap picture(static_cast<int>(r.Width()), static_cast<int>(r.Height()));
           picture.Canvas().CopyRect(picture.BoundsRect(), f.Image(), r);
           static_cast<TBumpEditor&>(f.Windows().Get("TBumpEditF")).SetBitmap(picture);
           f.Windows().Open("TBumpEditF");
         }});
}

}  // namespace kroma
