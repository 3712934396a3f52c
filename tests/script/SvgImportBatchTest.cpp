// File > Import SVG... through `kroma --batch`: the file dialog answered by
// app.answer, the drawing read back by app.pixel, the stop message by
// app.messages.
#include <gtest/gtest.h>

#include "KromaRun.h"

namespace kroma::test {
namespace {

// Each element kind appears once. The symbol's single red pixel is stamped three times, dx 20
// apart starting from x 10, at 10, 30 and 50, so (70, 85) stays white.
const char* kDocument = R"(<?xml version="1.0"?>
<svg:svg>
  <svg:rect x="10" y="5" width="30" height="20" style="stroke:#ff0000;fill:#00ff00;fill-style:solid"/>
  <svg:circle cx="70" cy="15" r="10" style="fill:#0000ff"/>
  <svg:ellipse cx="100" cy="15" rx="8" ry="5"/>
  <svg:line x1="0" y1="40" x2="{50*2}" y2="40" style="stroke:#000000"/>
  <svg:pie cx="20" cy="60" r="10" a1="0" a2="90" style="fill:#ffff00"/>
  <svg:polygon points="60,50 80,50 70,65" style="fill:#00ffff"/>
  <svg:polyline points="90,50 110,50" style="stroke:#808080"/>
  <svg:polybezier points="0,70 10,60 20,80 30,70"/>
  <svg:text x="40" y="70" style="font-color:#ff00ff;font-size:12;fill-style:clear">Tx</svg:text>
  <svg:symbol id="dot"><svg:rect x="0" y="0" width="1" height="1" style="stroke:#ff0000"/></svg:symbol>
  <svg:use symbol="dot" x="10" y="85" dx="20" repeat="3"/>
  <svg:image src="tile.bmp" x="100" y="80"/>
</svg:svg>
)";

// The script first saves a 4 x 4 brown tile.bmp for the image element. It then answers the file
// dialog with doc.svg before the import command asks for it.
TEST(SvgImportBatch, EveryElementDrawnOnTheImage) {
  TScratch scratch;
  scratch.Write("doc.svg", kDocument);
  const TKromaResult r = scratch.Batch(R"JS(
    app.newImage(4, 4);
    gfx.BrushColor = '#804020'; gfx.Rectangle(0, 0, 4, 4);
    app.save('tile.bmp');
    app.newImage(120, 100);
    app.answer(app.args[0]);
    app.command('ImportSVG1Click');
    var at = [[10, 5], [20, 15], [39, 15], [40, 15], [70, 15], [100, 15], [50, 40], [100, 40], [60, 50],
              [70, 55], [100, 50], [10, 85], [30, 85], [50, 85], [70, 85], [101, 81]];
    var out = [];
    for (var i = 0; i < at.length; ++i) out.push(app.pixel(at[i][0], at[i][1]));
    var magenta = 0;
    // The text is anti-aliased: count its strong magenta pixels.
    for (var y = 60; y < 90; ++y) for (var x = 40; x < 60; ++x) {
      var p = app.pixel(x, y);
      if (p.substr(1, 2) == 'FF' && p.substr(5, 2) == 'FF' && parseInt(p.substr(3, 2), 16) < 0x80) ++magenta;
    }
    print(out.join(' '));
    print(magenta > 10, app.messages().length);
  )JS", {scratch.File("doc.svg")});
  ASSERT_EQ(r.Exit, 0) << r.Err;
  const std::vector<std::string> lines = r.OutLines();
  ASSERT_EQ(lines.size(), 2u) << r.Out;
  // The rectangle's stroke covers (10, 5) and (39, 15) and its fill covers (20, 15). (40, 15) is
  // outside because 10 + 30 is past the last column. (101, 81) lies inside the tile placed at
  // (100, 80).
  EXPECT_EQ(lines[0],
            "#FF0000 #00FF00 #FF0000 #FFFFFF #0000FF #0000FF #000000 #FFFFFF #000000 "
            "#00FFFF #808080 #FF0000 #FF0000 #FF0000 #FFFFFF #804020");
  // There are enough strong magenta pixels for the text, and no message, because the document
  // draws completely.
  EXPECT_EQ(lines[1], "true 0");
}

// Symbol b uses a a billion times and is itself used a billion times. The import stops with a
// message instead of drawing it all, and it keeps what came before.
TEST(SvgImportBatch, AHostileDocumentStopsWithAMessage) {
  TScratch scratch;
  scratch.Write("bomb.svg", R"(<svg:svg>
    <svg:rect x="0" y="0" width="5" height="5" style="stroke:#ff0000"/>
    <svg:symbol id="a"><svg:rect x="1" y="1" width="2" height="2"/></svg:symbol>
    <svg:symbol id="b"><svg:symbol id="a"><svg:rect x="1" y="1" width="2" height="2"/></svg:symbol>
      <svg:use symbol="a" repeat="1000000000"/></svg:symbol>
    <svg:use symbol="b" repeat="1000000000"/>
  </svg:svg>)");
  const TKromaResult r = scratch.Batch(R"JS(
    app.newImage(50, 50);
    app.answer(app.args[0]);
    app.command('ImportSVG1Click');
    print(app.pixel(0, 2));
    print(app.messages().join());
  )JS", {scratch.File("bomb.svg")});
  ASSERT_EQ(r.Exit, 0) << r.Err;
  const std::vector<std::string> lines = r.OutLines();
  ASSERT_EQ(lines.size(), 2u) << r.Out;
  // The 5 x 5 red rectangle drawn before the symbols stays on the image.
  EXPECT_EQ(lines[0], "#FF0000");
  // rfind from position 0 checks that the message starts with this text.
  EXPECT_EQ(lines[1].rfind("SVG import stopped: the drawing has more than", 0), 0u) << lines[1];
}

}  // namespace
}  // namespace kroma::test
