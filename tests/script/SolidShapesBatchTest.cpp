// The solid and ornament shapes through `kroma --batch`, the timer tools
// driven by app.tick.
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

const char* kSetup = R"JS(
function fresh() {
  app.newImage(200, 120);
  gfx.PenColor = '#FF0000'; gfx.BrushColor = '#0000FF'; gfx.PenWidth = 1;
}
function drag(command, x0, y0, x1, y1) {
  app.command(command); app.press(x0, y0); app.move(x1, y1); app.release(x1, y1);
}
function widths(n, ms) {
  var out = [];
  for (var i = 0; i < n; ++i) { app.tick(ms); out.push(app.penWidth); }
  return out.join(',');
}
)JS";

TEST(SolidShapesBatch, TimerToolsAndFigures) {
  ExpectCases(kSetup,
              {
                  {"fresh(); app.command('FastWaveLine1Click'); app.press(10, 10); return widths(10, 15);",
                   "2,3,4,4,3,2,1,1,2,3"},
                  // Ticks that fall due within one call run in order.
                  {"fresh(); app.command('WaveLine1Click'); app.press(10, 10); app.tick(60 * 19);"
                   "var top = app.penWidth; app.tick(60 * 19); return top + ' ' + app.penWidth;",
                   "19 1"},
                  // The colour wave line draws in the brush colour at its widest.
                  {"fresh(); app.command('ColorWaveLine1Click'); app.press(10, 60); app.tick(60 * 19);"
                   "app.move(150, 60); app.release(150, 60); return app.pixel(80, 60) + ' ' + app.penWidth;",
                   "#0000FF 1"},
                  {"fresh(); gfx.PenWidth = 6; app.command('DecoSpeedSphere1Click'); app.press(50, 50);"
                   "app.move(100, 60); app.tick(14); var before = app.pixel(100, 60); app.tick(1);"
                   "app.release(100, 60); return before + ' ' + (app.pixel(100, 60) != '#FFFFFF');",
                   "#FFFFFF true"},
                  // Four spheres of radius 22 at x = 32, 77, 122, 167: (55, 60) and
                  // (100, 60) begin the middle rows of the second and third.
                  {"fresh(); drag('MultiSphere1Click', 10, 40, 190, 80);"
                   "return [app.pixel(55, 60), app.pixel(100, 8), app.pixel(100, 60)].join(' ');",
                   "#F90006 #FFFFFF #F90006"},
                  // 29 rows above the middle only the first two lines reach: the
                  // second is 255 - 2 x 12.75 = 229.5, ties to even.
                  {"fresh(); gfx.PenWidth = 60; gfx.PenColor = '#000000'; gfx.BrushColor = '#FFFFFF';"
                   "drag('DecoBar1Click', 20, 60, 180, 60); return app.pixel(100, 60) + app.pixel(100, 31);",
                   "#000000#E6E6E6"},
                  {"fresh(); drag('Cube1Click', 40, 40, 100, 90); var key = app.tool;"
                   "app.press(100, 90); app.move(130, 70); app.release(130, 70);"
                   "return key + ' ' + app.pixel(70, 20) + app.pixel(130, 70) + app.pixel(20, 20);",
                   "cube1 #FF0000#FF0000#FFFFFF"},
                  {"app.tick(-1);", "error: does not go back"},
              });
}

}  // namespace
}  // namespace kroma::test
