// Labels through app.gadget, the symbol picker through app.window, and a
// character's strokes drawn through app.glyphStrokes.
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

const char* kSetup = R"JS(
function fresh() { app.newImage(200, 120); }
function inked(x0, y0, x1, y1) {
  var n = 0;
  for (var y = y0; y < y1; ++y) for (var x = x0; x < x1; ++x) if (app.pixel(x, y) != '#FFFFFF') ++n;
  return n;
}
)JS";

TEST(TextToolsBatch, LabelsSymbolsAndStrokes) {
  ExpectCases(
      kSetup,
      {
          // Place a label, drag it by the mouse, paint it: ink only where it lies.
          {"fresh(); var g = app.gadget('GadLabel1'); app.command('Gadlab1Click');"
           "g.set('Caption', 'Kroma'); g.set('Left', 10); g.set('Top', 10);"
           "g.mouse('down', 2, 2); g.mouse('move', 52, 32); g.mouse('up', 52, 32);"
           "var l = g.get('Left'), t = g.get('Top'), w = g.get('Width'), h = g.get('Height');"
           "g.click('PaintLines1');"
           "return [l, t, g.get('Visible'), inked(l, t, l + w, t + h) > 20, inked(0, 0, 200, t)].join(' ');",
           "60 40 true true 0"},
          {"fresh(); var g = app.gadget('GadLabel2'); app.answer('one|two'); g.click('Text5');"
           "return g.get('Caption').split('\\n').join('+') + ' ' + (g.get('Height') > 30);",
           "one+two true"},
          {"app.gadget('GadLabel2').click('Paint');", "error: has no item \"Paint\""},
          {"app.gadget('GadLabel9');", "error: unknown gadget \"GadLabel9\""},
          {"app.gadget('GadLabel1').set('Width', 5);", "error: cannot be set"},
          // A double click paints too; Backdrop in its menu's radio group.
          {"fresh(); var g = app.gadget('GadLabel3'); g.set('Left', 20); g.set('Top', 20); g.click('Glow1');"
           "g.mouse('dblclick', 1, 1); return inked(0, 0, 200, 120) > 20;",
           "true"},
          {"var g = app.gadget('GadLabel3'); g.click('GetSymbol1'); var p = app.window('KromaFontsF');"
           "p.set('ComboBox1', 'DejaVu Sans'); p.mouse('fontgrid', 'down', 1 * 18 + 3, 1 * 24 + 3);"
           "var pick = p.get('Label1'); p.click('btnUse');"
           "return pick + ' ' + g.get('Caption') + ' ' + g.get('Font');",
           "A A DejaVu Sans,36"},
          // The outline of O, scaled down and drawn with gfx.
          {"fresh(); var s = app.glyphStrokes(79); var strokes = 0;"
           "for (var i = 0; i < s.length; i += 5) {"
           "  strokes = Math.max(strokes, s[i] + 1);"
           "  gfx.Line(20 + s[i + 1] / 16, 100 - s[i + 2] / 16, 20 + s[i + 3] / 16, 100 - s[i + 4] / 16);"
           "}"
           "return strokes + ' ' + (inked(0, 0, 200, 120) > 100) + ' ' + app.glyphStrokes(32).length;",
           "2 true 0"},
      });
}

}  // namespace
}  // namespace kroma::test
