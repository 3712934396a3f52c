// The button, image and ruler gadgets with their menus, the shape and
// gradient-text menus, and the button maker: the button drag, the painted
// buttons, stipples over what lies below, exchanging and loading pictures,
// Autosize Text, and the button maker's render and files.
#include <gtest/gtest.h>

#include <filesystem>

#include "EditorFixture.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/gadgets/ButtonGadget.h"
#include "editor/gadgets/ImageGadget.h"
#include "editor/windows/ToolWindows.h"
#include "files/ImageFiles.h"
#include "shapes/QuickButton.h"

namespace kroma::test {
namespace {

using MainGadgetsTest = EditorTest;

TEST(ButtonGadget, DragTable) {
  // 60 x 20 at (100, 50); each row: press, moves, then width, height, left, top.
  struct Case {
    const char* what;
    TPoint press;
    std::vector<TPoint> moves;
    int width, height, left, top;
  };
  const std::vector<Case> cases = {
      {"corner press resizes", {55, 15}, {{80, 30}}, 85, 35, 100, 50},
      {"width follows from X 70 only", {55, 15}, {{69, 30}}, 60, 35, 100, 50},
      {"height follows from Y 20 only", {55, 15}, {{80, 19}}, 85, 20, 100, 50},
      {"X below 2 stops the resize", {55, 15}, {{1, 30}, {120, 40}}, 60, 20, 100, 50},
      {"Y below 2 stops the resize", {55, 15}, {{80, 1}, {120, 40}}, 60, 20, 100, 50},
      {"a press off the corner moves", {49, 15}, {{59, 25}}, 60, 20, 110, 60},
      {"a press above the corner moves", {55, 9}, {{50, 4}}, 60, 20, 95, 45},
  };
  for (const Case& c : cases) {
    TButtonGadget b("GadBut1", "GadBut1", 100, 50);
    b.Mouse(TMousePhase::Down, c.press.x, c.press.y, mbLeft, 0);
    for (TPoint m : c.moves) b.Mouse(TMousePhase::Move, m.x, m.y, mbLeft, 0);
    b.Mouse(TMousePhase::Up, 0, 0, mbLeft, 0);
    EXPECT_EQ(std::tuple(b.Width(), b.Height(), b.Left, b.Top), std::tuple(c.width, c.height, c.left, c.top)) << c.what;
    EXPECT_EQ(b.DragMode, 3) << c.what;
  }
  TButtonGadget b("GadBut2", "GadBut", 0, 0);
  b.Mouse(TMousePhase::Down, 55, 15, mbRight, 0);  // the right button only opens the menu
  b.Mouse(TMousePhase::Move, 90, 40, mbRight, 0);
  EXPECT_EQ(std::tuple(b.Width(), b.Height(), b.Left), std::tuple(60, 20, 0));
}

TEST_F(MainGadgetsTest, PaintedButtons) {
  auto& b = dynamic_cast<TButtonGadget&>(F().Gadgets().Get("GadBut1"));
  b.Left = 10;
  b.Top = 10;
  b.Caption.clear();
  F().FPopupComponent = "GadBut1";
  const TPen pen = F().Canvas().Pen;
  RunCommand(F(), "PaintRect1Click");
  EXPECT_EQ(Image().GetPixel(10, 10), clBlack);     // border
  EXPECT_EQ(Image().GetPixel(11, 11), clWhite);     // the light bevel
  EXPECT_EQ(Image().GetPixel(20, 15), clSilver);    // the face
  EXPECT_EQ(Image().GetPixel(69, 29), clBlack);     // the dark bevel
  EXPECT_EQ(F().Canvas().Pen.Width, pen.Width);     // the user's pen is kept
  EXPECT_EQ(F().Canvas().Pen.Color, pen.Color);

  // Transparent without a border: only the bevel lines and the caption.
  F().Canvas().Brush.SetColor(clRed);
  F().Canvas().FillRect(Image().BoundsRect());
  RunCommand(F(), "Transparent2Click");
  RunCommand(F(), "GadBorderClick");
  RunCommand(F(), "PaintRect1Click");
  EXPECT_EQ(Image().GetPixel(10, 10), clRed);
  EXPECT_EQ(Image().GetPixel(11, 12), clWhite);
  EXPECT_EQ(Image().GetPixel(13, 25), clRed);
  EXPECT_EQ(Image().GetPixel(69, 20), clBlack);

  // Rounded and oval: the oval pen and a chosen colour; a cancelled colour paints nothing.
  RunCommand(F(), "Colored1Click");
  RunCommand(F(), "GadBorderClick");
  prompts.Answer(std::nullopt);
  const TBitmap before = Image();
  RunCommand(F(), "PaintRounded1Click");
  EXPECT_TRUE(SamePixels(Image(), before));
  prompts.Answer("#00FF00");
  RunCommand(F(), "PaintOval1Click");
  EXPECT_EQ(Image().GetPixel(40, 20), clLime);
  prompts.Answer("9");
  RunCommand(F(), "OvalPenWidthClick");
  EXPECT_EQ(F().FOvalPenWidth, 1);
  prompts.Answer("3");
  RunCommand(F(), "OvalPenWidthClick");
  EXPECT_EQ(F().FOvalPenWidth, 3);
  prompts.Answer("#0000FF");
  RunCommand(F(), "PaintRounded1Click");
  EXPECT_EQ(Image().GetPixel(40, 20), clBlue);
  EXPECT_EQ(F().Canvas().Pen.Width, pen.Width);
}

TEST_F(MainGadgetsTest, ButtonSizesAndCaptions) {
  auto& b = dynamic_cast<TButtonGadget&>(F().Gadgets().Get("GadBut3"));
  F().FPopupComponent = "GadBut3";
  for (const char* bad : {"abc", "", "0", "-5"}) {
    prompts.Answer(bad);
    RunCommand(F(), "Width2Click");
    EXPECT_EQ(b.Width(), 60) << bad;
  }
  EXPECT_EQ(prompts.Messages().front(), "invalid integer");
  // Too small for a 6-point caption: nothing changes.
  prompts.Answer("12");
  RunCommand(F(), "Height2Click");
  b.Font.Size = 10;
  RunCommand(F(), "AutosizeText1Click");
  EXPECT_EQ(std::tuple(b.Width(), b.Height(), b.Font.Size), std::tuple(60, 12, 10));
  // Large enough: the largest size that fits 10 pixels inside, then the button fits it.
  prompts.Answer("200");
  RunCommand(F(), "Height2Click");
  prompts.Answer("300");
  RunCommand(F(), "Width2Click");
  RunCommand(F(), "AutosizeText1Click");
  EXPECT_GT(b.Font.Size, 20);
  EXPECT_LT(b.Font.Size, 72);
  EXPECT_LT(b.Width(), 300);
  RunCommand(F(), "EqualWidthandHeight1Click");
  const TGadget& other = F().Gadgets().Get("GadBut8");
  EXPECT_EQ(std::tuple(other.Width(), other.Height()), std::tuple(b.Width(), b.Height()));
}

TEST_F(MainGadgetsTest, ImageGadgetPictures) {
  Use(F(), ManyColours(40, 30));
  auto& g = dynamic_cast<TImageGadget&>(F().Gadgets().Get("GadImage1"));
  F().FPopupComponent = "GadImage1";
  EXPECT_THROW(RunCommand(F(), "LoadRange1Click"), Error);  // no range yet
  RunCommand(F(), "LoadDrawing1Click");
  ASSERT_TRUE(SamePixels(g.Picture, Image()));

  // Exchange only with a picture of the drawing's size.
  g.Picture.SetSize(10, 10);
  const TBitmap before = Image();
  RunCommand(F(), "ExchangeDrawing1Click");
  EXPECT_TRUE(SamePixels(Image(), before));
  g.Picture = TBitmap(40, 30);
  RunCommand(F(), "ExchangeDrawing1Click");
  EXPECT_EQ(CountColor(Image(), clWhite), 40 * 30);
  EXPECT_TRUE(SamePixels(g.Picture, before));

  // The colour under the right click that opened the menu becomes transparent;
  // a click outside the picture changes nothing.
  g.PopupOpening(5, 6);
  RunCommand(F(), "CaptureTransparentColor1Click");
  EXPECT_TRUE(g.Picture.Transparent);
  EXPECT_EQ(g.Picture.TransparentColor(), before.GetPixel(5, 6));
  g.PopupOpening(400, 6);
  g.Picture.Transparent = false;
  RunCommand(F(), "CaptureTransparentColor1Click");
  EXPECT_FALSE(g.Picture.Transparent);

  F().FRangeRect = {2, 3, 12, 8};
  RunCommand(F(), "LoadRange1Click");
  EXPECT_EQ(std::tuple(g.Width(), g.Height()), std::tuple(10, 5));
  EXPECT_EQ(g.Picture.GetPixel(0, 0), Image().GetPixel(2, 3));
  F().FBlockCount = 8;
  RunCommand(F(), "LoadBlocks1Click");
  EXPECT_EQ(std::tuple(g.Width(), g.Picture.PixelFormat()), std::tuple(8, pf4bit));
}

TEST_F(MainGadgetsTest, StipplesShowWhatLiesBelow) {
  Use(F(), TBitmap(4, 4));
  F().Canvas().Brush.SetColor(clNavy);
  F().Canvas().FillRect(Image().BoundsRect());
  auto& g = dynamic_cast<TImageGadget&>(F().Gadgets().Get("GadImage2"));
  F().FPopupComponent = "GadImage2";
  const std::vector<std::tuple<const char*, std::vector<TPoint>>> cases = {
      {"N50Opaque1Click", {{1, 0}, {0, 1}}},
      {"N25Opaque1Click", {{1, 0}}},
  };
  for (const auto& [command, kept] : cases) {
    g.Picture = TBitmap(2, 2);
    g.Picture.Canvas().Brush.SetColor(clRed);
    g.Picture.Canvas().FillRect(g.Picture.BoundsRect());
    RunCommand(F(), command);
    g.Left = 1;
    g.Top = 1;
    F().Canvas().Brush.SetColor(clNavy);
    F().Canvas().FillRect(Image().BoundsRect());
    RunCommand(F(), "Paint6Click");
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) {
        const bool stays = std::find(kept.begin(), kept.end(), TPoint{x, y}) != kept.end();
        EXPECT_EQ(Image().GetPixel(1 + x, 1 + y), stays ? clRed : clNavy) << command << " " << x << "," << y;
      }
  }
}

TEST_F(MainGadgetsTest, ShapeAndGradientTextMenus) {
  F().FPopupComponent = "GadShape2";
  TGadget& shape = F().Gadgets().Get("GadShape2");
  prompts.Answer("50");
  RunCommand(F(), "OutlineWidth1Click");
  EXPECT_EQ(shape.Get("OutlineWidth").ToInt(), 20);
  prompts.Answer("abc");
  RunCommand(F(), "OutlineWidth1Click");
  EXPECT_EQ(shape.Get("OutlineWidth").ToInt(), 20);
  RunCommand(F(), "ShapegstStarClick");
  EXPECT_EQ(shape.Get("Shape").ToString(), "gstStar");

  F().FPopupComponent = "GradText2";
  TGadget& text = F().Gadgets().Get("GradText2");
  text.Left = 5;
  text.Top = 5;
  text.Set("FontStyle", Variant(std::string()));
  text.Set("GradientStyle", Variant(std::string("gsRectangle")));
  const int plainWidth = text.Width();
  RunCommand(F(), "GoldLeft1Click");
  EXPECT_EQ(text.Get("FontStyle").ToString(), "fsBold");           // it stays bold
  EXPECT_GT(text.Width(), plainWidth);                             // and is measured bold
  EXPECT_EQ(text.Get("GradientStyle").ToString(), "gsRectangle");  // the style comes back
  EXPECT_LT(CountColor(Image(), clWhite), Image().Width() * Image().Height());
}

TEST_F(MainGadgetsTest, ButtonMaker) {
  RunCommand(F(), "QuickButton1Click");
  TToolWindow& w = F().Windows().Get("TButtonF");
  // One edge line: only its top and left parts fall inside; the face starts at (1, 1).
  w.Set("EdgeWidth", Variant(1));
  w.Set("butwidth", Variant(40));
  w.Set("butheight", Variant(30));
  w.Set("buttext", Variant(std::string()));
  w.Click("goEdge");
  const TBitmap& but = w.Picture("but");
  ASSERT_EQ(std::tuple(but.Width(), but.Height()), std::tuple(40, 30));
  EXPECT_EQ(but.GetPixel(5, 0), clSilver);
  EXPECT_EQ(but.GetPixel(0, 5), clWhite);
  EXPECT_EQ(but.GetPixel(39, 5), clAqua);
  EXPECT_EQ(but.GetPixel(5, 29), clAqua);
  EXPECT_EQ(but.GetPixel(1, 1), clAqua);
  // An edge wider than half the button: no face (the face rectangle is
  // inverted, not turned round), and no failure.
  TQuickButton wide;
  wide.Width = 40;
  wide.Height = 30;
  wide.Edge = 20;
  wide.Caption.clear();
  TBitmap picture;
  RenderQuickButton(wide, TBitmap(), picture);
  EXPECT_EQ(CountColor(picture, clAqua), 0);
  wide.Edge = 14;
  RenderQuickButton(wide, TBitmap(), picture);
  EXPECT_EQ(CountColor(picture, clAqua), (40 - 28) * (30 - 28));

  // Round trips by name; no extension is BMP; others are refused with a message.
  w.Set("EdgeWidth", Variant(3));
  const TBitmap made = w.Picture("but");
  for (const char* name : {"b.bmp", "b.gif", "b.jpg", "b.jpeg", "plain"}) {
    prompts.Answer(folder.File(name));
    w.Click("goSave");
    const std::string saved = folder.File(name) + (std::string(name) == "plain" ? ".bmp" : "");
    TBitmap back;
    LoadImageFile(saved, back);
    EXPECT_EQ(std::tuple(back.Width(), back.Height()), std::tuple(40, 30)) << name;
    if (saved.ends_with(".bmp")) {
      EXPECT_TRUE(SamePixels(back, made)) << name;
    }
  }
  prompts.Answer(folder.File("b.png"));
  w.Click("goSave");
  EXPECT_FALSE(std::filesystem::exists(folder.File("b.png")));
  EXPECT_EQ(prompts.Messages().back(), "A button is saved as .bmp, .gif or .jpg, not as .PNG");

  // The gadget takes the button over; the range becomes its backdrop.
  F().FPopupComponent = "GadImage3";
  RunCommand(F(), "LoadQuickButton1Click");
  EXPECT_TRUE(SamePixels(dynamic_cast<TImageGadget&>(F().Gadgets().Get("GadImage3")).Picture, made));
  F().Canvas().Brush.SetColor(clRed);
  F().Canvas().FillRect(Image().BoundsRect());
  F().FRangeRect = {0, 0, 10, 10};
  RunCommand(F(), "QuickButton2Click");
  w.Set("hasbackdrop", Variant(true));
  w.Click("goEdge");
  EXPECT_EQ(w.Picture("but").GetPixel(20, 15), clRed);
}

}  // namespace
}  // namespace kroma::test
