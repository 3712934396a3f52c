// The Image menu's transforms and the Range menu's transitions and masks
// through `kroma --batch`: commands by app.command, their boxes answered by
// app.answer, their messages read by app.messages.
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

// fresh marks only (0,0) red and (w-1,h-1) blue, because a line's end point is not drawn. It then
// empties the message queue, so a case's app.messages() holds only what its own command said.
const char* kSetup = R"JS(
function fresh(w, h) {
  app.newImage(w, h);
  gfx.PenColor = '#FF0000'; gfx.Line(0, 0, 1, 0);
  gfx.PenColor = '#0000FF'; gfx.Line(w - 1, h - 1, w, h - 1);
  app.messages();
}
function size() { return gfx.Width + 'x' + gfx.Height; }
)JS";

// Each case calls fresh first, so no case sees another's image, range or messages.
TEST(ImageTransformBatch, CommandsAnswersAndMessages) {
  // Traced from fresh(40, 30): a mirror sends red to (39,0) and blue to (0,29). ByteShiftLeft
  // wraps red to (39,0) and moves blue to (38,29). N42 gives 160x120. N82 would give 320x240,
  // which is over 256, so the size stays 40x30. The last case passes on any error message
  // containing "range".
  ExpectCases(kSetup,
              {
                  {"fresh(40, 30); app.command('Horizontal4Click'); return app.pixel(39, 0) + app.pixel(0, 29);",
                   "#FF0000#0000FF"},
                  {"fresh(40, 30); app.command('ByteShiftLeft1Click'); return app.pixel(39, 0) + app.pixel(38, 29);",
                   "#FF0000#0000FF"},
                  {"fresh(40, 30); app.command('Right2Click'); return app.pixel(39, 0) + app.pixel(39, 29);",
                   "#FF0000#FFFFFF"},
                  {"fresh(40, 30); app.command('Wedge1Click'); return app.messages().join();",
                   "image must be square"},
                  {"fresh(40, 30); app.command('N42Click'); return size();", "160x120"},
                  {"fresh(40, 30); app.command('N82Click'); return size();", "40x30"},  // 320 > 256
                  {"fresh(20, 20); app.command('Whirl1Click'); return app.pixel(0, 0);", "#FFFFFF"},
                  {"fresh(40, 30); app.range = [0, 0, 40, 30]; app.answer('10'); app.command('Bands1Click');"
                   "app.answer('#FF0000'); app.command('EndColor1Click'); app.command('Vertical2Click');"
                   "return app.pixel(5, 0) + app.pixel(5, 27);",
                   "#000000#E60000"},
                  {"fresh(40, 30); gfx.BrushColor = '#00FF00'; gfx.Rectangle(0, 0, 40, 30);"
                   "app.range = [0, 0, 40, 30]; app.command('Ovals1Click');"
                   "return app.pixel(1, 1) + app.pixel(20, 15);",
                   "#FFFFFF#00FF00"},
                  {"fresh(40, 30); app.range = [0, 0, 0, 0]; app.command('Fluid1Click');", "error: range"},
              });
}

}  // namespace
}  // namespace kroma::test
