// The texture and paint brushes through `kroma --batch`: textures repeat
// with app.seed, the airbrush runs on the batch run's clock (app.tick) and
// its settings window is driven through app.window.
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

const char* kSetup = R"JS(
function fresh() {
  app.newImage(100, 100);
  gfx.PenColor = '#FF0000'; gfx.BrushColor = '#0000FF'; gfx.PenWidth = 1;
}
function count(colour) {
  var n = 0;
  for (var y = 0; y < 100; ++y) for (var x = 0; x < 100; ++x) if (app.pixel(x, y) == colour) ++n;
  return n;
}
function texture(seed) {
  fresh(); app.command('Ovals2Click'); app.seed(seed);
  app.press(10, 10); app.move(20, 18); app.release(20, 18);
  var s = ''; for (var i = 0; i < 100; i += 7) s += app.pixel(i, i); return s;
}
)JS";

TEST(PaintBrushesBatch, SeedsClocksAndTheSettingsWindow) {
  ExpectCases(kSetup,
              {
                  {"return texture(11) == texture(11) && texture(11) != texture(12);", "true"},
                  // Interval 100 on the batch run's clock: moves 50 ms apart give
                  // one stamp, exactly 100 ms after it none, a millisecond more one.
                  // The airbrush starts black.
                  {"fresh(); app.command('AirBrush1Click'); var w = app.window('ToolAirBrushF');"
                   "w.set('ShapeList', 'Square'); w.set('spsize', 10); w.set('spintens', 100);"
                   "app.tick(1000); app.press(20, 20); app.move(20, 20); var one = count('#000000');"
                   "app.tick(50); app.move(60, 60); app.tick(50); app.move(60, 60); var still = count('#000000');"
                   "app.tick(1); app.move(60, 60); app.release(60, 60);"
                   "return [one, still, count('#000000'), w.get('spsize')].join(' ');",
                   "100 100 200 10"},
                  {"app.window('ToolAirBrushF').set('spsize', 250);", "error: spsize takes 10 .. 200"},
                  {"fresh(); app.command('Blocks1Click'); app.press(98, 98); app.release(98, 98);"
                   "return app.pixel(96, 96) + app.pixel(99, 99) + ' ' + count('#0000FF');",
                   "#0000FF#FFFFFF 9"},
                  {"fresh(); app.command('vMirror1Click'); app.press(10, 20); app.move(10, 30); app.release(10, 30);"
                   "return app.pixel(10, 25) + app.pixel(90, 25);",
                   "#FF0000#FF0000"},
              });
}

}  // namespace
}  // namespace kroma::test
