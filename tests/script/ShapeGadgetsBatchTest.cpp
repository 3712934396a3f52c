// The smart shapes' controller menu and the shape and gradient-text
// gadgets through app.gadget in a batch run.
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

// Each case drives a smart-shape gadget through its popup items and reads back the property the
// item sets. An unknown item path gives an error.
TEST(ShapeGadgetsBatch, ControllerItemsAndGadgetProperties) {
  // When aligning by right edge, g1 ends at 10 + 50 = 60, so g2, being 20 wide, moves to Left 40.
  // Two Pen/Size prompts answered 25 and then 20 leave a width of 20. The 60 x 40 shape set to a
  // circle comes back 40 wide, the smaller side.
  ExpectCases("var g1 = app.gadget('GadSmart1'), g2 = app.gadget('GadSmart2');",
              {
                  {"g1.click('Shape Style/kstCircle'); return g1.get('Shape');", "kstCircle"},
                  {"g1.click('GradientStyle/kgdDuo'); return g1.get('FillDirection') + g1.get('Gradient');",
                   "kgdDuotrue"},
                  {"app.answer('25'); g1.click('Pen/Size...'); app.answer('20'); g1.click('Pen/Size...');"
                   "return g1.get('PenWidth');",
                   "20"},
                  {"g1.set('Left', 10); g1.set('Width', 50); g2.set('Width', 20);"
                   "g1.set('ActiveMouse', true); g2.set('ActiveMouse', true);"
                   "g1.mouse('down', 5, 5, 'left', 'shift'); g2.mouse('down', 5, 5, 'left', 'shift');"
                   "g1.click('Align/Size/Right'); return g2.get('Left');",
                   "40"},
                  {"app.gadget('kelShapeController1').set('UserShapes', 'tri=0,1,0.5,0,1,1');"
                   "g2.click('UserShape Style/tri'); return g2.get('UserVectorString');",
                   "tri=0,1,0.5,0,1,1"},
                  {"g1.click('Nothing');", "error: no item"},
                  {"var s = app.gadget('GadShape1'); s.set('Width', 60); s.set('Height', 40);"
                   "s.set('Shape', 'gstCircle'); return s.get('Width');",
                   "40"},
                  {"var t = app.gadget('GradText2'); t.set('Lines', 'Hi'); t.set('GradientStyle', 'gsRectangle');"
                   "return t.get('Lines') + ' ' + t.get('GradientStyle');",
                   "Hi gsRectangle"},
              });
}

}  // namespace
}  // namespace kroma::test
