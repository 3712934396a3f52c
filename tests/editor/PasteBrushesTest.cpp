// The paste brushes and the pattern store.
#include <gtest/gtest.h>

#include <string>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/gadgets/LabelGadget.h"

namespace kroma::test {
namespace {

using PasteBrushesTest = EditorTest;

TBitmap Noise(int w, int h) {
  TBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, RGB((x * 37 + y * 3) % 256, (y * 11 + x) % 256, (x * y) % 256));
  return b;
}

TEST_F(PasteBrushesTest, PasteCopiesTheRangeAtTheRelease) {
  const TBitmap picture = Noise(200, 100);
  // Dragged up and left: the same pixels as dragged down and right.
  for (TRect range : {TRect{10, 10, 30, 20}, TRect{30, 20, 10, 10}}) {
    Use(F(), picture);
    F().FRangeRect = range;
    RunCommand(F(), "selectcopyClick");
    Press(100, 50);
    Release(100, 50);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) {
        const bool inside = x >= 100 && x < 120 && y >= 50 && y < 60;
        ASSERT_EQ(Image().GetPixel(x, y), picture.GetPixel(inside ? x - 90 : x, inside ? y - 40 : y))
            << x << "," << y;
      }
  }
}

TEST_F(PasteBrushesTest, OverlappingPastesInEveryCopyModeReadASnapshot) {
  const char* modes[] = {"CopyModeCopy1Click",       "CopyModeBlack1Click",       "CopyModeDstInvert1Click",
                         "CopyModeMergeCopy1Click",  "CopyModeMergePaint1Click",  "CopyModeNotSrcCopy1Click",
                         "CopyModeNotSrcErase1Click", "CopyModeSrcAnd1Click",     "CopyModeSrcErase1Click",
                         "CopyModeSrcInvert1Click",  "CopyModeSrcPaint1Click",    "CopyModeWhite1Click"};
  const TBitmap picture = Noise(80, 60);
  for (bool pattern : {false, true})
    for (const char* mode : modes) {
      SCOPED_TRACE(std::string(mode) + (pattern ? " with a pattern brush" : ""));
      Use(F(), picture);
      F().Canvas().Brush.SetColor(RGB(10, 200, 60));
      if (pattern) F().PatListClick(7);
      RunCommand(F(), mode);
      F().FRangeRect = {10, 10, 40, 30};
      RunCommand(F(), "selectcopyClick");
      Press(14, 13);
      Release(14, 13);
      // The same copy from a snapshot of the image.
      TBitmap expected = picture;
      TCanvas& c = expected.Canvas();
      c.Brush.SetColor(RGB(10, 200, 60));
      if (pattern) c.Brush.SetBitmap(&F().FPatternCell);
      c.CopyMode = F().Canvas().CopyMode;
      const TBitmap snapshot = picture;
      c.CopyRect({14, 13, 44, 33}, snapshot, {10, 10, 40, 30});
      EXPECT_TRUE(SamePixels(Image(), expected));
      F().Canvas().Brush.SetBitmap(nullptr);
    }
}

TEST_F(PasteBrushesTest, MaskAndColourPastes) {
  TBitmap picture(40, 20);
  picture.Canvas().Brush.SetColor(clRed);
  picture.Canvas().FillRect({0, 0, 10, 10});
  // The mask: the colour panel's second colour (white) white, the rest black.
  Use(F(), picture);
  F().FRangeRect = {0, 0, 20, 10};
  RunCommand(F(), "Mask2Click");
  RunCommand(F(), "selectcopyClick");
  Press(20, 10);
  Release(20, 10);
  EXPECT_EQ(Image().GetPixel(25, 15), clBlack);
  EXPECT_EQ(Image().GetPixel(35, 15), clWhite);

  // pastecolor keeps the brush colour's pixels; a colour not in the range,
  // or black, pastes nothing.
  struct Case {
    TColor brush;
    const char* command;
    int changed;
  } cases[] = {{clRed, "PasteBrush1Click", 100}, {clBlue, "PasteBrush1Click", 0}, {clBlack, "PasteBrush1Click", 0},
               {clRed, "PasteExcludeBrush1Click", 100}};
  for (const Case& c : cases) {
    Use(F(), picture);
    F().FRangeRect = {0, 0, 20, 10};
    F().Canvas().Brush.SetColor(c.brush);
    RunCommand(F(), c.command);
    Press(20, 10);
    Release(20, 10);
    int changed = 0;
    for (int y = 10; y < 20; ++y)
      for (int x = 20; x < 40; ++x) changed += Image().GetPixel(x, y) != clWhite;
    EXPECT_EQ(changed, c.command == std::string("PasteExcludeBrush1Click") ? 0 : c.changed) << c.brush;
  }
}

TEST_F(PasteBrushesTest, PatternsFromTheImageToTheBrushAndBack) {
  // Update on 64 x 64 takes the middle pixel (4, 4) of every 8 x 8 block.
  TBitmap grid(64, 64);
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) grid.SetPixel(8 * i + 4, 8 * j + 4, RGB(i * 30, j * 30, 7));
  Use(F(), grid);
  RunCommand(F(), "UpdatePattern1Click");  // nothing selected: nothing
  F().PatListClick(5);
  RunCommand(F(), "UpdatePattern1Click");
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) ASSERT_EQ(F().FPatterns.GetPixel(40 + i, j), RGB(i * 30, j * 30, 7)) << i << "," << j;
  // The brush tiles the pattern from the image's top-left.
  Use(F(), TBitmap(64, 64));
  EXPECT_EQ(F().Canvas().Brush.Style(), bsSolid);
  ASSERT_NE(F().Canvas().Brush.Bitmap(), nullptr);
  EXPECT_EQ(F().Canvas().Brush.Bitmap()->GetPixel(4, 4), RGB(4 * 30, 4 * 30, 7));
  F().Canvas().FillRect({3, 3, 30, 30});
  EXPECT_EQ(Image().GetPixel(12, 20), RGB(4 * 30, 4 * 30, 7));
  EXPECT_EQ(Image().GetPixel(2, 2), clWhite);
  // Edit shows it over the whole image.
  RunCommand(F(), "EditPattern1Click");
  EXPECT_EQ(Image().GetPixel(63, 63), RGB(7 * 30, 7 * 30, 7));

  // The edit survives a restart.
  F().FormClose({});
  Restart();
  EXPECT_EQ(F().FPatterns.GetPixel(47, 7), RGB(7 * 30, 7 * 30, 7));
}

TEST_F(PasteBrushesTest, SaveAndOpenPatternsAndTheLabelBrush) {
  Use(F(), Noise(64, 64));
  prompts.Answer(folder.File("pattern.png"));  // a bitmap: the name says so
  RunCommand(F(), "SavePattern1Click");
  TBitmap saved;
  saved.LoadFromFile(folder.File("pattern.bmp"));
  EXPECT_EQ(saved.Width(), 32);
  EXPECT_EQ(saved.Height(), 32);
  EXPECT_EQ(saved.PixelFormat(), pf4bit);

  prompts.Answer(folder.File("pattern.bmp"));
  RunCommand(F(), "OpenPattern1Click");  // stretched over the whole image
  EXPECT_EQ(Image().Width(), 64);
  EXPECT_EQ(Image().GetPixel(0, 0), saved.GetPixel(0, 0));

  // Paint Pattern Brush: a message without a pattern, else only the letters.
  Use(F(), TBitmap(200, 100));
  F().FPopupComponent = "GadLabel1";
  RunCommand(F(), "PaintPatternBrush1Click");
  EXPECT_EQ(prompts.Messages().back(), "no pattern selected");
  EXPECT_EQ(CountColor(Image(), clWhite), 200 * 100);
  auto& label = dynamic_cast<TLabelGadget&>(F().Gadgets().Get("GadLabel1"));
  label.Caption = "HH";
  label.Font.Size = 40;
  Image().Fill(clBlue);
  F().PatListClick(5);  // restored from the shipped store: its own colours
  RunCommand(F(), "PaintPatternBrush1Click");
  int inked = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (Image().GetPixel(x, y) != clBlue) {
        ++inked;
        ASSERT_TRUE(label.Bounds().Contains(x, y)) << x << "," << y;
      }
  EXPECT_GT(inked, 50);
  EXPECT_LT(inked, label.Width() * label.Height() / 2);
}

}  // namespace
}  // namespace kroma::test
