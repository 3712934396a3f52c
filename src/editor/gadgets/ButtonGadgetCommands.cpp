// The button gadgets and their menu butpop: caption, font and text style;
// painting a button into the image as a bevelled rectangle, a rounded
// button or an oval (silver, a chosen colour or unfilled, with or without
// a border, selecting its place as the range and saving that as a GIF);
// aligning and sizing the buttons together; the oval buttons' arc colours
// and pen. Also the ruler and its Gadgets menu item.
#include <filesystem>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/gadgets/ButtonGadget.h"
#include "editor/gadgets/GadgetArgs.h"
#include "editor/gadgets/GadgetMenu.h"
#include "editor/gadgets/RulerGadget.h"
#include "editor/gadgets/StyledText.h"
#include "files/CodecSupport.h"
#include "files/ImageFiles.h"
#include "core/IniFile.h"
#include "parsers/StringHelpers.h"

namespace kroma {
namespace {

// The button gadgets are GadBut1 to GadBut8, and each loop over them counts 1 to kButtons.
constexpr int kButtons = 8;

// Any other gadget, or none, under the popup throws Error, so each butpop command stops before it
// changes anything.
TButtonGadget& PopupButton(TKromaF& f) {
  auto* button = dynamic_cast<TButtonGadget*>(f.Gadgets().Find(f.FPopupComponent));
  if (!button) throw Error("Open the button's menu first: these commands work on the button it was opened on");
  return *button;
}

template <typename Each>
void ForEachButton(TKromaF& f, Each each) {
  // Buttons that are not found are skipped, and each one found is notified after its change.
  for (int i = 1; i <= kButtons; ++i)
    if (auto* b = dynamic_cast<TButtonGadget*>(f.Gadgets().Find("GadBut" + std::to_string(i)))) {
      each(*b);
      b->Notify();
    }
}

// What a paint changes on the image canvas besides pixels is put back: the
// user's pen, brush and font stay as the user left them.
class TCanvasStateKeeper {
 public:
  // Pen, brush and font are copied at construction and written back by the destructor, which also
  // happens when a paint throws; copying is deleted so the restore happens once.
  explicit TCanvasStateKeeper(TCanvas& c) : c_(c), pen_(c.Pen), brush_(c.Brush), font_(c.Font) {}
  ~TCanvasStateKeeper() {
    c_.Pen = pen_;
    c_.Brush = brush_;
    c_.Font = font_;
  }
  TCanvasStateKeeper(const TCanvasStateKeeper&) = delete;
  TCanvasStateKeeper& operator=(const TCanvasStateKeeper&) = delete;

 private:
  TCanvas& c_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
};

enum class TButtonShape { Rect, Rounded, Oval };

// The caption centred in w x h at (x, y), in the buttons' text style.
void PaintCaption(TKromaF& f, const TButtonGadget& b, int x, int y, int w, int h) {
  // The caption is measured with the canvas font, which PaintButton has set to the button's font.
  // The style number is held to 1 .. 7, the range the Text Style menu sets.
  TCanvas& c = f.Canvas();
  const int tx = (w - c.TextWidth(b.Caption)) / 2;
  const int ty = (h - c.TextHeight(b.Caption)) / 2;
  c.Brush.SetStyle(bsClear);
  const TTextStyle style = static_cast<TTextStyle>(std::clamp(f.FButtonTextStyle, 1, 7));
  PaintStyledText(c, style, x + tx, y + ty, TTextColors{f.FButtonHighlight, f.FButtonShadow, 2}, b.Caption);
}

void PaintButton(TKromaF& f, const TButtonGadget& b, TButtonShape shape, TColor k, bool filled) {
  const TRect r = b.Bounds();
  // With Select on, the range becomes the button's bounds grown by one pixel to the right and
  // bottom.
  if (f.FButtonSelect) f.FRangeRect = {r.Left, r.Top, r.Right + 1, r.Bottom + 1};
  TCanvas& c = f.Canvas();
  // Pen, brush and font are restored when PaintButton returns, which is after the caption is
  // drawn.
  TCanvasStateKeeper keep(c);
  c.Font = b.Font;
  c.Pen.Mode = pmCopy;
  c.Pen.Style = psSolid;
  c.Pen.Width = 1;
  const int x = r.Left, y = r.Top;
  // Rounded and oval buttons are drawn one pixel wider and higher than the gadget, and rectangles
  // at its size; x2 and y2 are then the last column and row.
  const int extra = shape == TButtonShape::Rect ? 0 : 1;
  const int w = b.Width() + extra, h = b.Height() + extra;
  const int x2 = x + w - 1, y2 = y + h - 1;
  const int pen = f.FOvalPenWidth;
  switch (shape) {
    case TButtonShape::Rect:
      c.Pen.Color = clBlack;
      c.Brush.SetStyle(bsClear);
      // The border is drawn as an outline only, because the brush is clear; the fill starts one
      // pixel inside it.
      if (f.FButtonBorder) c.Rectangle(x, y, x + w, y + h);
      c.Brush.SetColor(k);
      if (filled) c.FillRect(TRect{x + 1, y + 1, x + w, y + h});
      // White top and left edges and a 2-pixel black right and bottom edge give the raised look.
      c.Pen.Color = clWhite;
      c.MoveTo(x + 1, y + h - 1);
      c.LineTo(x + 1, y + 1);
      c.LineTo(x + w - 1, y + 1);
      c.MoveTo(x + w - 1, y + 1);
      c.Pen.Color = clBlack;
      c.Pen.Width = 2;
      c.LineTo(x + w - 1, y + h - 1);
      c.LineTo(x + 2, y + h - 1);
      c.Pen.Width = 1;
      break;
    case TButtonShape::Rounded: {
      // A 20-high gadget gives h 21 and radius 9; the border's h x h corners round both ends.
      const int radius = (h - 2) / 2;
      c.Pen.Color = clBlack;
      c.Brush.SetStyle(filled ? bsSolid : bsClear);
      if (f.FButtonBorder) c.RoundRect(x, y, x2, y2, h, h);
      c.Pen.Color = k;
      c.Brush.SetColor(k);
      c.Brush.SetStyle(filled ? bsSolid : bsClear);
      c.Pen.Style = psClear;
      // The fill has no pen, so it does not paint over the border.
      if (filled) c.RoundRect(x + 1, y + 1, x2, y2 - 1, h - 2, h - 2);
      c.Pen.Style = psSolid;
      c.Pen.Color = f.FOvalHighlight;
      c.Pen.Width = pen;
      // The highlight goes on the left end's arc and the top line, and the shadow on the right
      // end's arc and the bottom line, both drawn with the oval pen width.
      c.Arc(x + 1, y + 1, x + h - 2, y2 - 1, x + radius, y + 1, x + radius, y2 - 1);
      c.MoveTo(x + radius, y + 1);
      c.LineTo(x + w - radius, y + 1);
      c.Pen.Color = f.FOvalShadow;
      c.Arc(x + w - h, y + 1, x2 - 1, y2 - 1, x + w - radius, y2 - 1, x + w - radius, y + 1);
      c.MoveTo(x + w - radius, y2 - 2);
      c.LineTo(x + radius, y2 - 2);
      break;
    }
    case TButtonShape::Oval: {
      // Both arcs lie on one ellipse and share their end points in swapped order, so together they
      // split it into a highlight part and a shadow part. A 60 x 20 gadget is drawn 61 x 21,
      // giving e 4 and fifth 12, so the points are (x + 48, y + 4) and (x + 12, y + 16).
      const int e = h / 5, fifth = w / 5;
      c.Brush.SetColor(k);
      c.Brush.SetStyle(filled ? bsSolid : bsClear);
      c.Pen.Color = clBlack;
      if (f.FButtonBorder) c.Ellipse(x, y, x2, y2);
      c.Pen.Color = f.FOvalHighlight;
      c.Pen.Width = pen;
      c.Arc(x + 1, y + 1, x2 - 1, y2 - 1, x + 4 * fifth, y + e, x + fifth, y + 4 * e);
      c.Pen.Color = f.FOvalShadow;
      c.Arc(x + 1, y + 1, x2 - 1, y2 - 1, x + fifth, y + 4 * e, x + 4 * fifth, y + e);
      c.Pen.Width = 1;
      break;
    }
  }
  PaintCaption(f, b, x, y, w, h);
}

// The range (clipped to the image) saved as a GIF file.
void SaveRangeAsGif(TKromaF& f, const std::string& path) {
  // The range is copied into f.clip with a plain copy. A file is written only when the name ends
  // in .GIF in any case, and PaintButtonCommand always passes such a name.
  f.setclip(clWhite);
  f.FClipCopyMode = cmSrcCopy;
  f.copyclip();
  if (UpperExtension(path) == ".GIF") SaveImageFile(path, f.clip, false);
}

void PaintButtonCommand(TKromaF& f, TButtonShape shape) {
  TButtonGadget& b = PopupButton(f);
  // Style 2 asks for the colour first, and a cancel paints nothing; style 3 paints silver
  // unfilled; any other value paints silver filled.
  switch (f.FButtonPaintStyle) {
    case 2: {
      TColor color = clSilver;
      if (!f.Prompts.ChooseColor(color)) return;
      PaintButton(f, b, shape, color, true);
      break;
    }
    case 3: PaintButton(f, b, shape, clSilver, false); break;
    default: PaintButton(f, b, shape, clSilver, true); break;
  }
  // The changed area reaches 2 pixels above and left of the button and 4 past its size, which
  // covers the extra pixel of the rounded and oval shapes.
  f.ImageChanged(TRect{b.Left - 2, b.Top - 2, b.Left + b.Width() + 4, b.Top + b.Height() + 4});
  if (!f.FButtonSave) return;
  // Saving takes the range as the plain bounds, whatever Select set, and the chosen name's
  // extension is replaced with .gif.
  f.FRangeRect = b.Bounds();
  TFileChoice choice;
  choice.Title = "Save Button";
  choice.Filters = {{"Graphic Files (bmp,gif,ico,tif, jpg or png)", "*.bmp;*.gif;*.ico;*.tif;*.jpg;*.png"},
                    {"BMP Files", "*.bmp"}};
  std::string path;
  if (!f.Prompts.ChooseSaveFile(choice, path)) return;
  SaveRangeAsGif(f, std::filesystem::path(path).replace_extension(".gif").string());
}

// A whole number of at least 1 from an input box; "invalid integer" for
// anything else, and nothing changes.
bool AskSide(TKromaF& f, const char* prompt, int current, int& side) {
  // A text of " 12 " gives 12; "0" shows the message and leaves side unset; a value above
  // kMaxGadgetSide is cut down to it.
  std::string text = std::to_string(current);
  if (!f.Prompts.InputQuery("Kroma Gadgets", prompt, text)) return false;
  int value = 0;
  if (!TryStrToInt(TrimBlanks(text), value)) {
    f.Prompts.ShowMessage("invalid integer");
    return false;
  }
  if (value < 1) {
    f.Prompts.ShowMessage("A button is at least 1 pixel wide and high.");
    return false;
  }
  side = std::min(value, kMaxGadgetSide);
  return true;
}

// The caption's size in the font at `size` points.
TPoint CaptionSize(const TButtonGadget& b, int size) {
  // A 1 x 1 scratch bitmap measures the text, so the font of the image canvas is not touched.
  TBitmap scratch(1, 1);
  TCanvas& c = scratch.Canvas();
  c.Font = b.Font;
  c.Font.Size = size;
  return {c.TextWidth(b.Caption), c.TextHeight(b.Caption)};
}

// The largest size below 72 (not below 6) whose caption fits 10 pixels
// inside the button; the button then fits the caption. Too small a button
// changes nothing.
void AutosizeText1Click(TKromaF& f) {
  TButtonGadget& b = PopupButton(f);
  // A 60 x 20 button needs a caption under 50 x 10. The first size from 71 down that fits is kept,
  // and the button becomes 10 pixels wider and higher than the caption.
  for (int s = 71; s >= 6; --s) {
    const TPoint size = CaptionSize(b, s);
    if (size.y < b.Height() - 10 && size.x < b.Width() - 10) {
      b.SetSize(size.x + 10, size.y + 10);
      b.Font.Size = s;
      b.Notify();
      return;
    }
  }
}

void AskColor(TKromaF& f, TColor& setting) {
  // A cancelled dialog leaves the setting as it was.
  TColor color = setting;
  if (f.Prompts.ChooseColor(color)) setting = color;
}

void AddButtonMenu(TCommandTable& t) {
  t.Add({.Id = "ButtonCaption1Click", .Path = "@butpop/&Caption...", .Run = [](TKromaF& f) {
           TButtonGadget& b = PopupButton(f);
           std::string text = b.Caption;
           if (!f.Prompts.InputQuery("Kroma Gadgets", "Enter button Caption:", text)) return;
           b.Caption = text;
           b.Notify();
         }});
  t.Add({.Id = "ButtonFont1Click", .Path = "@butpop/&Font...", .Run = [](TKromaF& f) {
           TButtonGadget& b = PopupButton(f);
           TFont font = b.Font;
           if (!f.Prompts.ChooseFont(font)) return;
           b.Font = font;
           b.Notify();
         }});
  struct Style {
    const char *id, *caption;
  };
  constexpr Style kStyles[] = {{"Normal1Click", "Normal"},         {"RaisedLight1Click", "Raised Light"},
                               {"RaisedHeavy1Click", "Raised Heavy"}, {"InsetLight1Click", "Inset Light"},
                               {"InsetHeavy1Click", "Inset Heavy"},   {"DropShadow1Click", "Drop Shadow"},
                               {"Heavy1Click", "Heavy"}};
  // Tags 1 .. 7 follow the order of kStyles and are the values PaintCaption accepts; the item that
  // is checked is the one equal to FButtonTextStyle.
  for (int tag = 1; tag <= 7; ++tag)
    t.Add({.Id = kStyles[tag - 1].id, .Path = std::string("@butpop/Text Style/") + kStyles[tag - 1].caption,
           .Run = [tag](TKromaF& f) { f.FButtonTextStyle = tag; },
           .Checked = [tag](const TKromaF& f) { return f.FButtonTextStyle == tag; }});
  t.Add({.Id = "HighlightColor1Click", .Path = "@butpop/Text Style/Highlight Color...",
         .Run = [](TKromaF& f) { AskColor(f, f.FButtonHighlight); }, .SeparatorBefore = true});
  t.Add({.Id = "ShadowColor2Click", .Path = "@butpop/Text Style/Shadow Color...",
         .Run = [](TKromaF& f) { AskColor(f, f.FButtonShadow); }});
  t.Add({.Id = "PaintRect1Click", .Path = "@butpop/Paint &Rect",
         .Run = [](TKromaF& f) { PaintButtonCommand(f, TButtonShape::Rect); }, .SeparatorBefore = true});
  t.Add({.Id = "PaintRounded1Click", .Path = "@butpop/Paint R&ounded",
         .Run = [](TKromaF& f) { PaintButtonCommand(f, TButtonShape::Rounded); }});
  t.Add({.Id = "PaintOval1Click", .Path = "@butpop/Paint O&val",
         .Run = [](TKromaF& f) { PaintButtonCommand(f, TButtonShape::Oval); }});
  // Paint style 1 is silver, 2 colored and 3 transparent, the values PaintButtonCommand reads.
  for (const auto& [id, caption, style] : {std::tuple{"Silver1Click", "Silver", 1}, std::tuple{"Colored1Click", "Colored", 2},
                                           std::tuple{"Transparent2Click", "Transparent", 3}})
    t.Add({.Id = id, .Path = std::string("@butpop/Paint Style/") + caption,
           .Run = [s = style](TKromaF& f) { f.FButtonPaintStyle = s; },
           .Checked = [s = style](const TKromaF& f) { return f.FButtonPaintStyle == s; }});
  // Each click toggles one of three flags: saving after a paint, drawing the border, and selecting
  // the button's place as the range.
  t.Add({.Id = "GadBtnSaveClick", .Path = "@butpop/Paint Style/PaintSave",
         .Run = [](TKromaF& f) { f.FButtonSave = !f.FButtonSave; },
         .Checked = [](const TKromaF& f) { return f.FButtonSave; }, .SeparatorBefore = true});
  t.Add({.Id = "GadBorderClick", .Path = "@butpop/Paint Style/Border",
         .Run = [](TKromaF& f) { f.FButtonBorder = !f.FButtonBorder; },
         .Checked = [](const TKromaF& f) { return f.FButtonBorder; }});
  t.Add({.Id = "PaintSelectClick", .Path = "@butpop/Paint Style/Select",
         .Run = [](TKromaF& f) { f.FButtonSelect = !f.FButtonSelect; },
         .Checked = [](const TKromaF& f) { return f.FButtonSelect; }});
  t.Add({.Id = "FontAll1Click", .Path = "@butpop/Font &All...", .Run = [](TKromaF& f) {
           // The dialog starts from the popup button's font, and the chosen font goes to every
           // button found.
           TFont font = PopupButton(f).Font;
           if (!f.Prompts.ChooseFont(font)) return;
           ForEachButton(f, [&](TButtonGadget& b) { b.Font = font; });
         }});
  t.Add({.Id = "AlignLeft1Click", .Path = "@butpop/Align/Align Left", .Run = [](TKromaF& f) {
           // Every button takes the popup button's left edge; the next item does the same for the
           // top edge.
           const int left = PopupButton(f).Left;
           ForEachButton(f, [&](TButtonGadget& b) { b.Left = left; });
         }});
  t.Add({.Id = "AlignTop1Click", .Path = "@butpop/Align/Align Top", .Run = [](TKromaF& f) {
           const int top = PopupButton(f).Top;
           ForEachButton(f, [&](TButtonGadget& b) { b.Top = top; });
         }});
  t.Add({.Id = "AutosizeButton1Click", .Path = "@butpop/Size/Autosize Button", .Run = [](TKromaF& f) {
           TButtonGadget& b = PopupButton(f);
           // The button becomes the caption's size at the current font plus 10 pixels each way,
           // which is 5 on each side of the centred text.
           const TPoint size = CaptionSize(b, b.Font.Size);
           b.SetSize(size.x + 10, size.y + 10);
           b.Notify();
         }});
  t.Add({.Id = "AutosizeText1Click", .Path = "@butpop/Size/Autosize Text", .Run = AutosizeText1Click});
  t.Add({.Id = "Height2Click", .Path = "@butpop/Size/Height...", .Run = [](TKromaF& f) {
           TButtonGadget& b = PopupButton(f);
           int side = 0;
           // A cancel or a rejected entry leaves the size as it was.
           if (!AskSide(f, "Enter button Height:", b.Height(), side)) return;
           b.SetSize(b.Width(), side);
           b.Notify();
         }});
  t.Add({.Id = "Width2Click", .Path = "@butpop/Size/Width...", .Run = [](TKromaF& f) {
           TButtonGadget& b = PopupButton(f);
           int side = 0;
           if (!AskSide(f, "Enter button Width:", b.Width(), side)) return;
           b.SetSize(side, b.Height());
           b.Notify();
         }});
  for (const auto& [id, caption, width, height] :
       {std::tuple{"EqualWidth1Click", "Equal Width", true, false},
        std::tuple{"EqualHeight1Click", "Equal Height", false, true},
        std::tuple{"EqualWidthandHeight1Click", "Equal Width and Height", true, true}})
    t.Add({.Id = id, .Path = std::string("@butpop/Size/") + caption, .Run = [w = width, h = height](TKromaF& f) {
             const TButtonGadget& model = PopupButton(f);
             // The popup button's size is read once and given to every button found, as its width,
             // its height or both, depending on the item.
             const int mw = model.Width(), mh = model.Height();
             ForEachButton(f, [&](TButtonGadget& b) { b.SetSize(w ? mw : b.Width(), h ? mh : b.Height()); });
           }});
  t.Add({.Id = "HighLight1Click", .Path = "@butpop/Oval/HighLight...",
         .Run = [](TKromaF& f) { AskColor(f, f.FOvalHighlight); }});
  t.Add({.Id = "Shadow5Click", .Path = "@butpop/Oval/Shadow...", .Run = [](TKromaF& f) { AskColor(f, f.FOvalShadow); }});
  // Only the two colours change places; the next oval or rounded paint uses them.
  t.Add({.Id = "SwapHighLow1Click", .Path = "@butpop/Oval/Swap High-Low",
         .Run = [](TKromaF& f) { std::swap(f.FOvalHighlight, f.FOvalShadow); }});
  t.Add({.Id = "OvalPenWidthClick", .Path = "@butpop/Oval/Pen=1...",
         .Run =
             [](TKromaF& f) {
               std::string text = std::to_string(f.FOvalPenWidth);
               if (!f.Prompts.InputQuery("Kroma Oval Buttons", "Enter Pen width (1-4):", text)) return;
               int width = 0;
               // Only whole numbers from 1 to 4 are kept; anything else leaves the width as it
               // was, without a message. The item's caption shows the current width.
               if (TryStrToInt(TrimBlanks(text), width) && width >= 1 && width <= 4) f.FOvalPenWidth = width;
             },
         .Caption = [](const TKromaF& f) { return "Pen=" + std::to_string(f.FOvalPenWidth) + "..."; }});
}

}  // namespace

void RegisterButtonGadgetCommands(TCommandTable& t) {
  for (int i = 1; i <= kButtons; ++i) {
    const std::string n = std::to_string(i);
    // Each of these Gadgets menu items toggles GadBut n.
    t.Add(GadgetToggle("Button" + n + "1Click", "GadBut" + n, "Buttons"));
  }
  t.Add({.Id = "Ruler2Click", .Path = "&Gadgets/Ruler",
         .Run =
             [](TKromaF& f) {
               TGadget& ruler = f.Gadgets().Get("Ruler1");
               // The ruler's visibility flips and Notify is called; the check mark reads the same
               // flag.
               ruler.Visible = !ruler.Visible;
               ruler.Notify();
             },
         .Checked = [](const TKromaF& f) { return f.Gadgets().Get("Ruler1").Visible; }});
  AddButtonMenu(t);
}

void MakeButtonGadgets(TKromaF& f) {
  // Buttons are laid out four to a row, 70 pixels apart from x 16, in rows 30 apart from y 300, so
  // GadBut6 sits at (86, 330). Only the first button is captioned with its own name.
  for (int i = 1; i <= kButtons; ++i)
    f.Gadgets().Add(std::make_unique<TButtonGadget>("GadBut" + std::to_string(i), i == 1 ? "GadBut1" : "GadBut",
                                                    16 + 70 * ((i - 1) % 4), 300 + 30 * ((i - 1) / 4)));
  auto ruler = std::make_unique<TRulerGadget>();
  // The ruler reports its place to status panel 2. f is captured by reference, so the window must
  // outlive the ruler.
  ruler->Moved = [&f](const std::string& place) { f.SetStatus(2, place); };
  f.Gadgets().Add(std::move(ruler));
}

}  // namespace kroma
