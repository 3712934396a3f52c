// The button, image and ruler gadgets and the button maker through
// `kroma --batch`: the Gadgets menu, app.gadget's properties, mouse and
// popup items, prompts answered by app.answer, app.window("TButtonF").
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

// The button is placed and sized by a mouse drag, painted, and then given a bad height. After that
// the button maker's picture is loaded into an image gadget and painted, and last the ruler is
// dragged.
TEST(MainGadgetsBatch, ButtonsImagesRulerAndTheButtonMaker) {
  TScratch scratch;
  const TKromaResult r = scratch.Batch(R"JS(
    app.newImage(200, 120);
    app.command('Button11Click');
    var b = app.gadget('GadBut1');
    b.set('Left', 10); b.set('Top', 10); b.set('Caption', '');
    b.mouse('down', 55, 15, 'left'); b.mouse('move', 90, 40, 'left'); b.mouse('up', 90, 40, 'left');
    print(b.get('Visible'), b.get('Width'), b.get('Height'));
    b.click('PaintRect1');
    print(app.pixel(10, 10), app.pixel(20, 20), app.pixel(104, 44));
    app.answer('abc');
    b.click('Height2');
    print(app.messages().join('|'), b.get('Height'));

    app.command('QuickButton1Click');
    var w = app.window('TButtonF');
    w.set('butwidth', 60); w.set('butheight', 40); w.set('facecolor', 9); w.set('buttext', '');
    w.click('goEdge');
    var g = app.gadget('GadImage1');
    g.click('LoadQuickButton1');
    g.set('Left', 100); g.set('Top', 50);
    g.click('Paint6');
    print(g.get('Picture'), app.pixel(130, 70));

    var ruler = app.gadget('Ruler1');
    app.command('Ruler2Click');
    ruler.mouse('down', 5, 3, 'left'); ruler.mouse('move', 25, 13, 'left'); ruler.mouse('up', 25, 13, 'left');
    print(ruler.get('Visible'), ruler.get('Left'), ruler.get('Top'));
  )JS");
  ASSERT_EQ(r.Exit, 0) << r.Err;
  const std::vector<std::string> lines = r.OutLines();
  ASSERT_EQ(lines.size(), 5u) << r.Out;
  EXPECT_EQ(lines[0], "true 95 45");
  // (104, 44) is 10 + 95 - 1 and 10 + 45 - 1, the button's bottom-right corner. It is black like
  // the top-left corner, with the grey face between them.
  EXPECT_EQ(lines[1], "#000000 #C0C0C0 #000000");
  // The answer 'abc' is not an integer, so the prompt leaves a message and the height stays 45.
  EXPECT_EQ(lines[2], "invalid integer 45");
  // (130, 70) lies inside the 60 x 40 picture placed at (100, 50), 30 across and 20 down.
  EXPECT_EQ(lines[3], "60 x 40 #FF0000");
  EXPECT_EQ(lines[4], "true 36 260");
}

}  // namespace
}  // namespace kroma::test
