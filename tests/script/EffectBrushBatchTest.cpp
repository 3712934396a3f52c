// The effect, morph and zoom brushes driven by a script: the tool chosen
// by its command, the drag by app.press, app.move and app.release.
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

const char* kSetup = R"JS(
function fresh() {
  app.newImage(60, 60);
  gfx.BrushColor = '#FAFAFA'; gfx.PenColor = '#FAFAFA'; gfx.Rectangle(0, 0, 60, 60);
  gfx.PenColor = '#000000';
  for (var x = 0; x < 60; x += 6) gfx.Line(x, 0, x, 60);
}
function drag(command, x0, y0, x1, y1) {
  app.command(command); app.press(x0, y0); app.move(x1, y1); app.release(x1, y1);
}
)JS";

TEST(EffectBrushBatch, DragsThroughTheScript) {
  ExpectCases(kSetup,
              {
                  // Contrast 100 to the left: 250 becomes white, written.
                  {"fresh(); drag('Contrastbr1Click', 30, 30, 10, 30); return app.pixel(31, 31) + app.pixel(31, 5);",
                   "#FFFFFF#FAFAFA"},
                  {"fresh(); drag('Twist1Click', 30, 30, 50, 40); return app.pixel(30, 30) == '#FAFAFA';", "false"},
                  {"fresh(); drag('plasmabrClick', 30, 30, 30, 30); return app.pixel(0, 0) + ' ' + app.tool;",
                   "#000000 zoombrush"},
                  {"fresh(); gfx.PenWidth = 10; drag('ZoomKeep1Click', 30, 30, 30, 30); var t = app.tool;"
                   "app.command('ZoomOut1Click'); return t + ' ' + app.pixel(0, 0) + app.pixel(1, 0);",
                   "freehand #000000#FAFAFA"},
                  {"fresh(); drag('FisheyeFixed1Click', 30, 30, 1000000, 30); return app.pixel(59, 59);", "#FAFAFA"},
              });
}

}  // namespace
}  // namespace kroma::test
