// The paste brushes and the pattern store through `kroma --batch`.
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

// A red rectangle from (10, 10) to (30, 20), which the first case copies through app.range.
const char* kSetup = R"JS(
function fresh() {
  app.newImage(200, 100);
  gfx.BrushColor = '#FF0000'; gfx.PenColor = '#FF0000'; gfx.Rectangle(10, 10, 30, 20);
}
)JS";

TEST(PasteBrushesBatch, PastesAndPatterns) {
  // The copied 20 x 10 block pasted at (100, 50) covers x 100 .. 119 and y 50 .. 59, so (120, 59)
  // and (119, 60) stay white. Pattern 32 is one past the last of 0 .. 31.
  ExpectCases(kSetup,
              {
                  {"fresh(); app.range = [10, 10, 30, 20]; app.command('selectcopyClick');"
                   "app.press(100, 50); app.release(100, 50);"
                   "return app.pixel(100, 50) + app.pixel(119, 59) + app.pixel(120, 59) + app.pixel(119, 60);",
                   "#FF0000#FF0000#FFFFFF#FFFFFF"},
                  {"fresh(); app.pattern = 3; var p = app.pattern; app.newImage(64, 64);"
                   "app.command('EditPattern1Click'); return p + ' ' + (app.pixel(0, 0) != '' );",
                   "3 true"},
                  {"app.pattern = 32;", "error: the patterns are 0 .. 31"},
                  {"app.newImage(50, 50); app.command('PaintPatternBrush1Click');",
                   "error: Open the label's menu first"},
              });
}

}  // namespace
}  // namespace kroma::test
