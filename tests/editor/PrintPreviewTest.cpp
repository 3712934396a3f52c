// The print preview as a model: the rectangles of the miniature and of the
// printed page at each zoom and at the cap, the zoom's lower end, the job
// the printer gets, and what happens without a printer or when it fails.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"

namespace kroma::test {
namespace {

using PrintPreviewTest = EditorTest;

TEST_F(PrintPreviewTest, PagesZoomsAndJobs) {
  RunCommand(F(), "Print1Click");
  EXPECT_EQ(prompts.Messages().back(), "There is no printer to print to.");
  TToolWindow& w = F().Windows().Get("TPaintPreviewF");
  EXPECT_FALSE(w.Visible());

  TRecordingPrinter& printer = desktop.UsePrinter();
  printer.Page = {2480, 3508};
  TBitmap image(400, 300);
  image.Fill(clRed);
  Use(F(), image);
  RunCommand(F(), "Print1Click");
  ASSERT_TRUE(w.Visible());
  EXPECT_EQ(w.Get("Label1").ToString(), "2");
  EXPECT_EQ(w.Get("Image1").ToString(), "496 x 701");
  // 400 x 300 at zoom 2: (10, 10, 170, 130) on the miniature, (10, 10, 810, 610) printed.
  EXPECT_EQ(w.Picture("Image1").GetPixel(169, 129), clRed);
  EXPECT_EQ(w.Picture("Image1").GetPixel(170, 129), clWhite);
  EXPECT_EQ(w.Picture("Image1").GetPixel(9, 10), clWhite);
  w.Click("goprint");
  ASSERT_EQ(printer.Jobs.size(), 1u);
  EXPECT_EQ(printer.Jobs[0].Target, (TRect{10, 10, 810, 610}));
  EXPECT_EQ(std::tuple(printer.Jobs[0].Width, printer.Jobs[0].Height), std::tuple(400, 300));

  w.Click("gominus");
  w.Click("gominus");
  EXPECT_EQ(w.Get("Label1").ToString(), "1");  // not below 1
  w.Click("goprint");
  EXPECT_EQ(printer.Jobs.back().Target, (TRect{10, 10, 410, 310}));
  for (int i = 0; i < 40; ++i) w.Click("goplus");
  EXPECT_EQ(w.Get("Label1").ToString(), "65536");  // the cap: no overflow on the way
  w.Click("goprint");
  EXPECT_EQ(printer.Jobs.back().Target, (TRect{10, 10, 10 + 400 * 65536, 10 + 300 * 65536}));
  EXPECT_EQ(std::tuple(printer.Jobs.back().Width, printer.Jobs.back().Height), std::tuple(400, 300));

  printer.Fail = true;
  EXPECT_THROW(w.Click("goprint"), Error);
  printer.Page = {0, 0};
  w.Close();
  RunCommand(F(), "Print1Click");
  EXPECT_EQ(prompts.Messages().back(), "The printer has no page to print on.");
}

}  // namespace
}  // namespace kroma::test
