// Screen captures through the desktop's still picture of the screen: the
// whole screen, its top fifth, a dragged area (cancelled: nothing), a
// failed grab that keeps the image, and the frame window's rectangle rule.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/Commands.h"
#include "editor/ScreenCapture.h"

namespace kroma::test {
namespace {

using ScreenCaptureTest = EditorTest;

TEST_F(ScreenCaptureTest, ScreenTopAndArea) {
  const TBitmap before = Image();
  RunCommand(F(), "Screen1Click");  // the grab fails
  EXPECT_TRUE(SamePixels(Image(), before));
  EXPECT_EQ(prompts.Messages().back(), "The screen could not be captured; the image stays as it was.");

  const TBitmap screen = ManyColours(1280, 1024);
  desktop.SetScreen(screen);
  RunCommand(F(), "ScreenTop1Click");
  EXPECT_EQ(std::tuple(Image().Width(), Image().Height()), std::tuple(1280, 204));
  EXPECT_EQ(Image().GetPixel(1279, 203), screen.GetPixel(1279, 203));
  RunCommand(F(), "Screen1Click");
  EXPECT_TRUE(SamePixels(Image(), screen));

  prompts.Answer("10,20,110,70");
  RunCommand(F(), "Area1Click");
  ASSERT_EQ(std::tuple(Image().Width(), Image().Height()), std::tuple(100, 50));
  EXPECT_EQ(Image().GetPixel(0, 0), screen.GetPixel(10, 20));
  EXPECT_EQ(Image().GetPixel(99, 49), screen.GetPixel(109, 69));
  const TBitmap area = Image();
  prompts.Answer(std::nullopt);  // Escape
  RunCommand(F(), "Area1Click");
  EXPECT_TRUE(SamePixels(Image(), area));
}

TEST(ScreenCapture, Rectangles) {
  EXPECT_EQ(ScreenTopArea(1280, 1024), (TRect{0, 0, 1280, 204}));
  EXPECT_EQ(ScreenTopArea(100, 3), (TRect{0, 0, 100, 1}));
  // A frame of client 663 x 446, border 4 and top part 34: 671 x 480 outside.
  EXPECT_EQ(FrameCaptureArea(100, 200, 671, 480, 663, 446), (TRect{100, 205, 100 + 663, 205 + 442}));
}

}  // namespace
}  // namespace kroma::test
