// The bit-fonts window through `kroma --batch`: text in the built-in font
// and in a font of the "fonts" folder, the palette choices, a font that
// does not load, Cancel, and the preview that OK hands to the image
// gadget (glued to the image to read it back).
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

TEST(BitFontsBatch, PreviewToTheImageGadget) {
  TScratch scratch;
  scratch.Write("broken.uhw", std::string("UHWFNT1\x04\x01\x00\x00", 11));
  const TKromaResult r = scratch.Batch(R"JS(
    app.command('LoadBitFont1Click');
    var w = app.window('TBitFontsF');
    print(w.get('FontLabel'), w.get('FontEdit'), w.get('radioPalette'));
    w.set('FontEdit', 'HELLO');
    var hello = w.get('FontLabel');
    w.set('FontEdit', 'HELLO bitfonts');  // lower case has no glyphs in this font
    print(hello, w.get('FontLabel'));
    // A font that does not load keeps the one shown.
    app.answer(app.args[0]);
    w.click('btnFont');
    print(w.get('FontLabel'), app.messages().join('|'));
    w.set('radioPalette', 'Mono White');
    w.click('btnOK');
    app.newImage(1, 44);
    app.command('Right3Click');
    var grey = true, ink = 0, face = app.pixel(1, 43);
    for (var y = 0; y < gfx.Height; ++y) for (var x = 1; x < gfx.Width; ++x) {
      var p = app.pixel(x, y);
      if (p == face) continue;
      ++ink;
      if (p.substr(1, 2) != p.substr(3, 2) || p.substr(3, 2) != p.substr(5, 2)) grey = false;
    }
    print(gfx.Width, grey, ink > 500);
    // Cancel hands nothing over.
    app.command('LoadBitFont1Click');
    w.set('FontEdit', 'HI');
    w.click('btnCancel');
    app.newImage(1, 44);
    app.command('Right3Click');
    print(gfx.Width);
    // Another font, re-measured, in its own colours.
    app.command('LoadBitFont1Click');
    app.answer(app.args[1]);
    w.click('btnFont');
    w.set('radioPalette', 'Original');
    w.set('FontEdit', 'Hello, World');
    print(w.get('FontLabel'));
  )JS", {scratch.File("broken.uhw"), std::string(KROMA_SOURCE_DIR) + "/data/fonts/sunset.uhw"});
  ASSERT_EQ(r.Exit, 0) << r.Err;
  const std::vector<std::string> lines = r.OutLines();
  ASSERT_EQ(lines.size(), 6u) << r.Out;
  EXPECT_EQ(lines[0], "196 x 44 BITFONTS Original");
  // One char space after the O and the space's 4 pixels.
  const int hello = std::stoi(lines[1]);
  EXPECT_EQ(lines[1], std::to_string(hello) + " x 44 " + std::to_string(hello + 5) + " x 44");
  EXPECT_EQ(lines[2], std::to_string(hello + 5) +
                         " x 44 Error loading color palette from file.|Error loading palette from Uhw");
  EXPECT_EQ(lines[3], std::to_string(1 + hello + 5) + " true true");
  EXPECT_EQ(lines[4], std::to_string(1 + hello + 5));
  EXPECT_EQ(lines[5].substr(lines[5].find(" x ")), " x 31");
}

}  // namespace
}  // namespace kroma::test
