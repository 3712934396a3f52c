// The symbol picker "TKromaFontsF": the characters 32 .. 255 of a font in a
// grid of 32 x 7 cells; Use gives the label that asked for it (Get Symbol)
// the font and the picked character.
#include <algorithm>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Text.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/gadgets/LabelGadget.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"

namespace kroma {
namespace {

constexpr int kColumns = 32, kRows = 7, kCellWidth = 18, kCellHeight = 24;

// The character of a grid code: the code page's character (a symbol font
// maps it to its own range).
std::string CharacterOf(int code) { return AnsiToUtf8(std::string(1, static_cast<char>(code))); }

TToolControl Button(std::string name, std::string caption) { return ButtonControl(std::move(name), std::move(caption)); }

class TKromaFontsF : public TToolWindow {
 public:
  explicit TKromaFontsF(TKromaF& f) : TToolWindow("TKromaFontsF", "Kroma Fonts"), f_(f) {
    StayOnTop = true;
    TToolControl list;
    list.Name = "ComboBox1";
    list.Kind = TControlKind::Tree;
    const std::vector<std::string> families = FontFamilies();
    for (const std::string& family : families) list.Nodes.push_back({family, -1, -1});
    list.OnChange = [this] { ChooseFont(NodePath(Control("ComboBox1"), Control("ComboBox1").Selected)); };
    // Webdings when installed, else Wingdings, else the box's own font.
    std::string start = "Arial";
    for (const char* wanted : {"Wingdings", "Webdings"})
      if (std::find(families.begin(), families.end(), wanted) != families.end()) start = wanted;
    for (std::size_t i = 0; i < families.size(); ++i)
      if (families[i] == start) list.Selected = static_cast<int>(i);
    Add(std::move(list));

    TToolControl grid;
    grid.Name = "fontgrid";
    grid.Kind = TControlKind::Picture;
    grid.OnMouse = [this](TMousePhase phase, int x, int y, TMouseButton, TShiftState) {
      if (phase != TMousePhase::Down || x < 0 || y < 0) return;
      const int column = x / kCellWidth, row = y / kCellHeight;
      if (column >= kColumns || row >= kRows) return;
      Pick(32 + 32 * row + column);
    };
    Add(std::move(grid));
    TToolControl label;
    label.Name = "Label1";
    label.Kind = TControlKind::Label;
    Add(std::move(label));
    Add(Button("btnUse", "Use")).OnClick = [this] { Use(); };
    Add(Button("btnCancel", "Cancel")).OnClick = [this] { Close(); };
    ChooseFont(start);
  }

  // The font of the grid and of the character picked.
  const TFont& GridFont() const { return font_; }
  int Picked() const { return picked_; }

 private:
  void ChooseFont(const std::string& name) {
    font_.Name = name;
    font_.Size = 12;
    SetTitle("Kroma Fonts - " + name);
    DrawGrid();
    if (picked_ >= 0) SetCaption("Label1", CharacterOf(picked_));
  }

  void Pick(int code) {
    picked_ = code;
    SetCaption("Label1", CharacterOf(code));
    DrawGrid();
  }

  // Each code drawn at its cell's top-left; the picked cell inverted.
  void DrawGrid() {
    TBitmap grid(kColumns * kCellWidth + 1, kRows * kCellHeight + 1);
    TCanvas& c = grid.Canvas();
    c.Font = font_;
    c.Pen.Color = RGB(192, 192, 192);
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        const TRect cell{column * kCellWidth, row * kCellHeight, (column + 1) * kCellWidth + 1,
                         (row + 1) * kCellHeight + 1};
        const int code = 32 + 32 * row + column;
        c.Brush.SetColor(code == picked_ ? clNavy : clWhite);
        c.Rectangle(cell);
        c.Font.Color = code == picked_ ? clWhite : clBlack;
        c.Brush.SetStyle(bsClear);
        c.TextRect({cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1}, cell.Left + 2, cell.Top + 2,
                   CharacterOf(code));
      }
    SetPicture("fontgrid", std::move(grid));
  }

  // The label takes the font and the character, at least 36 points large.
  void Use() {
    auto* label = dynamic_cast<TLabelGadget*>(f_.Gadgets().Find(f_.FSymbolTarget));
    if (label && picked_ >= 0) {
      label->Font.Name = font_.Name;
      label->Font.Size = std::max(label->Font.Size, 36);
      label->Caption = CharacterOf(picked_);
      label->Notify();
    }
    Close();
  }

  TKromaF& f_;
  TFont font_;
  int picked_ = -1;
};

}  // namespace

void RegisterFontsWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TKromaFontsF",
               .Make = [](TKromaF& f) { return std::make_unique<TKromaFontsF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { w.Show(); }});
}

}  // namespace kroma
