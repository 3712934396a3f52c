// The GIF Optimizer, the texture generator and the colour planes window
// through `kroma --batch`: app.window drives them, app.seed makes the
// texture repeat, app.answer names the GIF file.
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

TEST(QuickToolWindowsBatch, OptimizerTextureAndPlanes) {
  TScratch scratch;
  const TKromaResult r = scratch.Batch(R"JS(
    app.newImage(48, 32);
    gfx.BrushColor = '#0000FF'; gfx.PenColor = '#0000FF'; gfx.Rectangle(0, 0, 48, 32);
    app.command('QuickSplit1Click');
    var s = app.window('TFormSplit');
    s.click('SpeedButtonHue');
    print(s.pixel('Image', 10, 10));

    app.command('QuickTexture1Click');
    var t = app.window('TTextureF');
    app.seed(3); t.set('noisebar', 50); var a = t.pixel('tex', 7, 9) + t.pixel('tex', 30, 20);
    t.set('noisebar', 51);
    app.seed(3); t.set('noisebar', 50); var b = t.pixel('tex', 7, 9) + t.pixel('tex', 30, 20);
    print(a == b, t.get('tex'));

    app.command('QuickGIF1Click');
    var g = app.window('TKromaReduceF');
    g.set('MenuPalette', 'Monochrome (black/white)');
    g.set('MenuDithering', 'Nearest color');
    g.click('ButtonConvert');
    print(g.pixel('ImageGIF', 5, 5), g.get('sizecap').indexOf('Size= ') == 0);
    app.answer(app.args[0]);
    g.click('btnsave');
    app.open(app.args[0]);
    print(gfx.Width, gfx.Height, app.pixel(3, 3));
  )JS", {scratch.File("mono.gif")});
  ASSERT_EQ(r.Exit, 0) << r.Err;
  const std::vector<std::string> lines = r.OutLines();
  ASSERT_EQ(lines.size(), 4u) << r.Out;
  EXPECT_EQ(lines[0], "#AAAAAA");  // blue: H 240 shown as 170
  EXPECT_EQ(lines[1], "true 48 x 32");
  EXPECT_EQ(lines[2], "#000000 true");
  EXPECT_EQ(lines[3], "48 32 #000000");
}

}  // namespace
}  // namespace kroma::test
