// The bump editor as a model: the view's scale, strokes shrunk into the
// bitmap, one level of undo and when it is dropped, the trims' limits,
// moves that turn the bitmap round, and the range in and out.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/windows/BumpEditor.h"
#include "editor/windows/ToolWindows.h"

namespace kroma::test {
namespace {

using BumpEditorTest = EditorTest;

TBumpEditor& Bumper(TKromaF& f) { return static_cast<TBumpEditor&>(f.Windows().Get("TBumpEditF")); }

TEST_F(BumpEditorTest, ViewStrokesAndUndo) {
  RunCommand(F(), "QuickBumper1Click");
  TBumpEditor& b = Bumper(F());
  EXPECT_EQ(b.Get("pic").ToString(), "256 x 256");
  b.SetBitmap(TBitmap(24, 10));
  EXPECT_EQ(b.Get("pic").ToString(), "240 x 100");
  EXPECT_EQ(b.Get("StatusBar1").ToString(), "w=24 , h=10");

  // Block fills one 10 x 10 cell: one bitmap pixel in the fill colour.
  prompts.Answer("#FF0000");
  b.Click("SecondColor");
  b.Click("Block1");
  b.Mouse("pic", TMousePhase::Down, 35, 47, mbLeft, 0);
  b.Mouse("pic", TMousePhase::Up, 35, 47, mbLeft, 0);
  EXPECT_EQ(b.Bitmap().GetPixel(3, 4), clRed);
  EXPECT_EQ(b.Picture("pic").GetPixel(30, 40), clRed);
  EXPECT_EQ(b.Picture("pic").GetPixel(29, 40), clWhite);
  EXPECT_EQ(CountColor(b.Bitmap(), clRed), 1);

  // A line; Undo brings back the view and bitmap before it, a second Undo nothing.
  b.Click("Line1");
  const TBitmap before = b.Bitmap();
  b.Mouse("pic", TMousePhase::Down, 5, 95, mbLeft, 0);
  b.Mouse("pic", TMousePhase::Move, 100, 50, mbLeft, 0);
  b.Mouse("pic", TMousePhase::Move, 235, 5, mbLeft, 0);
  b.Mouse("pic", TMousePhase::Up, 235, 5, mbLeft, 0);
  EXPECT_GT(CountColor(b.Bitmap(), clBlack), 10);
  b.Click("Undo1");
  EXPECT_TRUE(SamePixels(b.Bitmap(), before));
  b.Click("Undo1");
  EXPECT_TRUE(SamePixels(b.Bitmap(), before));

  // A flood fill in the colour already there changes nothing.
  prompts.Answer("#FFFFFF");
  b.Click("SecondColor");
  b.Click("Flood1");
  b.Mouse("pic", TMousePhase::Down, 200, 80, mbLeft, 0);
  b.Mouse("pic", TMousePhase::Up, 200, 80, mbLeft, 0);
  EXPECT_TRUE(SamePixels(b.Bitmap(), before));
  EXPECT_THROW(b.SetBitmap(TBitmap()), Error);
}

TEST_F(BumpEditorTest, TrimsMovesAndTheRange) {
  TBumpEditor& b = Bumper(F());
  TBitmap start = ManyColours(17, 20);
  b.SetBitmap(start);
  for (const auto& [there, back] : {std::pair{"moveup", "movedown"}, std::pair{"moveleft", "moveright"},
                                    std::pair{"movedown", "moveup"}, std::pair{"moveright", "moveleft"}}) {
    b.Click(there);
    EXPECT_FALSE(SamePixels(b.Bitmap(), start)) << there;
    b.Click(back);
    EXPECT_TRUE(SamePixels(b.Bitmap(), start)) << there << " then " << back;
  }
  b.Click("moveup");
  EXPECT_EQ(b.Bitmap().GetPixel(4, 19), start.GetPixel(4, 0));
  EXPECT_EQ(b.Bitmap().GetPixel(4, 0), start.GetPixel(4, 1));

  // Trims stop at 16 and 50; the undo copy goes with a trim.
  for (int i = 0; i < 5; ++i) b.Click("trimleft");
  EXPECT_EQ(b.Bitmap().Width(), 16);
  for (int i = 0; i < 40; ++i) b.Click("trimdown");
  EXPECT_EQ(b.Bitmap().Height(), 50);
  b.Mouse("pic", TMousePhase::Down, 2, 2, mbLeft, 0);
  b.Mouse("pic", TMousePhase::Up, 2, 2, mbLeft, 0);
  b.Click("trimup");
  const TBitmap trimmed = b.Bitmap();
  b.Click("Undo1");
  EXPECT_TRUE(SamePixels(b.Bitmap(), trimmed));

  // The range: too large or empty is refused; Get and Put Selection.
  Use(F(), ManyColours(80, 60));
  F().FRangeRect = {0, 0, 60, 20};
  b.Click("GetSelection1");
  EXPECT_EQ(prompts.Messages().back(), "selection too large (>50)!");
  F().FRangeRect = {10, 10, 10, 30};
  EXPECT_THROW(b.Click("GetSelection1"), Error);
  F().FRangeRect = {5, 6, 25, 16};
  b.Click("GetSelection1");
  EXPECT_EQ(std::tuple(b.Bitmap().Width(), b.Bitmap().Height(), b.Bitmap().PixelFormat()), std::tuple(20, 10, pf8bit));
  RunCommand(F(), "Bumper1Click");
  EXPECT_EQ(b.Bitmap().GetPixel(0, 0), Image().GetPixel(5, 6));
  F().FRangeRect = {40, 30, 60, 40};
  b.Click("PutSelection1");
  EXPECT_EQ(Image().GetPixel(40, 30), b.Bitmap().GetPixel(0, 0));
}

}  // namespace
}  // namespace kroma::test
