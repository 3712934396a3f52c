// The label gadgets and their menu: styled text, the text box, painting,
// Select, and the symbol picker.
#include <gtest/gtest.h>

#include <string>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "core/Text.h"
#include "editor/Commands.h"
#include "editor/gadgets/LabelGadget.h"
#include "editor/gadgets/StyledText.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"

namespace kroma::test {
namespace {

using TextToolsTest = EditorTest;

// Layers come back to front, with the font's own colour at the given (10, 20) always last. Raised
// and inset layers sit one pixel off, and the drop shadow sits 3 pixels off, down and right.
TEST(StyledText, LayersInOrderWithTheirOffsets) {
  TFont font;
  font.Size = 20;
  font.Color = clBlue;
  // White and grey are the outer layer colours in the table below, and the 3 is the drop shadow's
  // offset: 10 + 3 = 13 and 20 + 3 = 23.
  const TTextColors colors{clWhite, clGray, 3};
  using L = std::vector<TTextLayer>;
  struct Case {
    TTextStyle style;
    L layers;
  } cases[] = {
      {tsNormal, {{10, 20, clBlue, 20}}},
      {tsRaisedLight, {{9, 19, clWhite, 20}, {10, 20, clBlue, 20}}},
      {tsRaisedHeavy, {{9, 19, clWhite, 20}, {11, 21, clGray, 20}, {10, 20, clBlue, 20}}},
      {tsInsetLight, {{11, 21, clWhite, 20}, {10, 20, clBlue, 20}}},
      {tsInsetHeavy, {{11, 21, clWhite, 20}, {9, 19, clGray, 20}, {10, 20, clBlue, 20}}},
      {tsDropShadow, {{13, 23, clGray, 20}, {10, 20, clBlue, 20}}},
      {tsHeavy, {{11, 21, clBlue, 20}, {10, 20, clBlue, 20}}},
  };
  // Streaming the style names the failing case in the message.
  for (const Case& c : cases) EXPECT_EQ(StyledTextLayers(c.style, 10, 20, font, colors, "Hi"), c.layers) << c.style;

  // The backdrop: 1.3 times the size, ties to even, centred on the text.
  for (auto [size, big] : {std::pair{20, 26}, std::pair{25, 32}}) {
    font.Size = size;
    const L layers = StyledTextLayers(tsBackdrop, 10, 20, font, colors, "Hi");
    ASSERT_EQ(layers.size(), 2u);
    // 20 * 1.3 = 26 exactly, while 25 * 1.3 = 32.5 ties and goes to the even 32.
    EXPECT_EQ(layers[0].Size, big);
    EXPECT_EQ(layers[0].Color, clWhite);
    TFont bigFont = font;
    bigFont.Size = big;
    // Shifting left by half the difference in advance centres the wider backdrop text horizontally
    // over the normal text.
    EXPECT_EQ(layers[0].X, 10 + TextAdvance(font, "Hi") / 2 - TextAdvance(bigFont, "Hi") / 2);
    EXPECT_EQ(layers[1], (TTextLayer{10, 20, clBlue, size}));
  }
}

TEST_F(TextToolsTest, TextBoxLinesAndPaint) {
  // GadLabel1 starts hidden with the caption "Text A", and Gadlab1Click makes it visible.
  auto& label = dynamic_cast<TLabelGadget&>(F().Gadgets().Get("GadLabel1"));
  EXPECT_EQ(label.Caption, "Text A");
  EXPECT_FALSE(label.Visible);
  RunCommand(F(), "Gadlab1Click");
  EXPECT_TRUE(label.Visible);
  // Label menu commands need FPopupComponent to name a label first.
  EXPECT_THROW(RunCommand(F(), "PaintLines1Click"), Error);  // no label's menu opened yet

  F().FPopupComponent = "GadLabel1";
  // The queued answer goes to the next prompt, and "|" splits it into lines.
  prompts.Answer("ab|cd");
  RunCommand(F(), "Text5Click");
  EXPECT_EQ(prompts.Log().back().Caption, "Kroma Gadgets");
  EXPECT_EQ(prompts.Log().back().DefaultText, "Text A");
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"ab", "cd"}));
  // An empty answer keeps the caption. The default text shows the lines joined by "|", while
  // Caption holds them joined by a newline.
  prompts.Answer("");
  RunCommand(F(), "Text5Click");
  EXPECT_EQ(prompts.Log().back().DefaultText, "ab|cd");
  EXPECT_EQ(label.Caption, "ab\ncd");

  // Paint: each line one "Xj" height below the last, from the label's place.
  label.Left = 30;
  label.Top = 40;
  RunCommand(F(), "PaintLines1Click");
  TBitmap expected(256, 256);
  TCanvas& c = expected.Canvas();
  c.Font = label.Font;
  c.Brush.SetStyle(bsClear);
  const int height = c.TextHeight("Xj");
  c.TextOut(30, 40, "ab");
  c.TextOut(30, 40 + height, "cd");
  // An exact match with text drawn by hand, plus a check that the image is not plain white, so two
  // blank images cannot pass.
  EXPECT_TRUE(SamePixels(Image(), expected));
  EXPECT_NE(CountColor(Image(), clWhite), 256 * 256);

  // Select: the range becomes the label's bounds on the image.
  RunCommand(F(), "LabelSelectClick");
  RunCommand(F(), "PaintLines1Click");
  EXPECT_EQ(F().FRangeRect, label.Bounds());
  // Two lines, so the bounds are twice the font's metric height.
  EXPECT_EQ(label.Bounds().Height(), 2 * GetFontMetrics(label.Font).Height);
}

TEST_F(TextToolsTest, DropShadowOffsetAndExtrude) {
  auto& label = dynamic_cast<TLabelGadget&>(F().Gadgets().Get("GadLabel2"));
  F().FPopupComponent = "GadLabel2";
  label.Caption = "W";
  label.Left = 20;
  label.Top = 20;
  prompts.Answer("lots");
  RunCommand(F(), "ShadowOffset1Click");  // no number: 1
  EXPECT_EQ(F().FLabelShadowOffset, 1);
  // With the drop shadow style chosen, the grey copy is drawn first so the black text lands on top
  // of it.
  RunCommand(F(), "DropShadow2Click");
  RunCommand(F(), "PaintLines1Click");
  // Grey shadow one pixel down and right of black text.
  TBitmap expected(256, 256);
  TCanvas& c = expected.Canvas();
  c.Font = label.Font;
  c.Brush.SetStyle(bsClear);
  c.Font.Color = clGray;
  c.TextOut(21, 21, "W");
  c.Font.Color = clBlack;
  c.TextOut(20, 20, "W");
  EXPECT_TRUE(SamePixels(Image(), expected));
  TBitmap plain(256, 256);
  plain.Canvas().Font = label.Font;
  plain.Canvas().Brush.SetStyle(bsClear);
  plain.Canvas().TextOut(20, 20, "W");
  EXPECT_FALSE(SamePixels(Image(), plain));  // the shadow shows

  // The restarted editor is blank, so the label is chosen again before painting.
  Restart();
  F().FPopupComponent = "GadLabel2";
  RunCommand(F(), "PaintExtrude1Click");
  // Extrude leaves at least one pixel of this light grey.
  EXPECT_GT(CountColor(Image(), RGB(192, 192, 192)), 0);
}

TEST_F(TextToolsTest, SymbolPickerGivesTheLabelAFontAndACharacter) {
  auto& label = dynamic_cast<TLabelGadget&>(F().Gadgets().Get("GadLabel3"));
  F().FPopupComponent = "GadLabel3";
  // A size of 12 comes back as 36, while 48 is kept.
  for (auto [size, after] : {std::pair{12, 36}, std::pair{48, 48}}) {
    label.Font.Size = size;
    RunCommand(F(), "GetSymbol1Click");
    TToolWindow& picker = F().Windows().Get("TKromaFontsF");
    EXPECT_TRUE(picker.Visible());
    picker.Set("ComboBox1", Variant(std::string("DejaVu Sans")));
    EXPECT_EQ(picker.Caption(), "Kroma Fonts - DejaVu Sans");
    // Cells are 18 wide and 24 high, as the click below uses, and each side is one pixel more than
    // 32 * 18 or 7 * 24.
    EXPECT_EQ(picker.Get("fontgrid").ToString(), "577 x 169");  // 32 x 7 cells
    // The + 5 lands inside the cell, away from its edges. This is the last cell of the grid.
    picker.Mouse("fontgrid", TMousePhase::Down, 31 * 18 + 5, 6 * 24 + 5, mbLeft, 0);  // row 6, column 31
    // Label1 shows the chosen character before it is used.
    EXPECT_EQ(picker.Get("Label1").ToString(), AnsiToUtf8("\xFF"));
    // Using the pick hides the picker and gives the label the character and the font name.
    picker.Click("btnUse");
    EXPECT_FALSE(picker.Visible());
    EXPECT_EQ(label.Caption, AnsiToUtf8("\xFF"));
    EXPECT_EQ(label.Font.Name, "DejaVu Sans");
    EXPECT_EQ(label.Font.Size, after);
  }
}

}  // namespace
}  // namespace kroma::test
