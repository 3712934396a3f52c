// The SVG dialect drawn on plain bitmaps: each element against the canvas
// primitive it stands for, styles carried from element to element, use
// repetition, expressions, pictures, and documents that ask too much.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "files/ImageFiles.h"
#include "svg/SvgImporter.h"

namespace kroma {
namespace {

::testing::AssertionResult Same(const TBitmap& a, const TBitmap& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
  return ::testing::AssertionSuccess();
}

// The document's elements inside an svg root, drawn on a white 120 x 90 bitmap.
TBitmap Draw(const std::string& elements, std::string* stopped = nullptr, std::string folder = {}) {
  TBitmap b(120, 90);
  TSvgImporter svg;
  svg.LoadFromText("<svg:svg>" + elements + "</svg:svg>", std::move(folder));
  svg.Canvas = &b.Canvas();
  const std::string message = svg.Render();
  if (stopped) *stopped = message;
  return b;
}

// What the same drawing is with the canvas set up as a render starts.
TBitmap Expected(const std::function<void(TCanvas&)>& draw) {
  TBitmap b(120, 90);
  TCanvas& c = b.Canvas();
  c.Brush.SetColor(clWhite);
  c.Brush.SetStyle(bsClear);
  c.Font.Name = "Arial";
  c.Font.Size = 8;
  draw(c);
  return b;
}

TEST(SvgImporter, PointsAsTheDialectReadsThem) {
  struct Case {
    const char* text;
    std::vector<TPoint> points;
  } cases[] = {
      {"10,10 20,20 30,10", {{10, 10}, {20, 20}, {30, 10}}},
      {"10, 10 20,20", {{10, 0}}},  // the blank after the comma ends the pair, "10" the list
      {"  5,6  ", {{5, 6}}},
      {"1,2 x 3,4", {{1, 2}}},
      {"a,b 7.5,8", {{0, 0}, {0, 8}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseSvgPoints(c.text, 0, 0), c.points) << c.text;
  EXPECT_EQ(ParseSvgPoints("1,2", 100, 200), (std::vector<TPoint>{{101, 202}}));
}

TEST(SvgImporter, EachElementIsItsPrimitive) {
  struct Case {
    const char* element;
    std::function<void(TCanvas&)> draw;
  } cases[] = {
      {R"(<svg:rect x="10" y="5" width="30" height="20"/>)", [](TCanvas& c) { c.Rectangle(10, 5, 40, 25); }},
      {R"(<svg:rect x="10" y="5" width="30" height="20" rx="4" ry="3"/>)",
       [](TCanvas& c) { c.RoundRect(10, 5, 40, 25, 8, 6); }},
      {R"(<svg:circle cx="50" cy="40" r="10"/>)", [](TCanvas& c) { c.Ellipse(41, 31, 59, 49); }},
      {R"(<svg:ellipse cx="50" cy="40" rx="20" ry="10"/>)", [](TCanvas& c) { c.Ellipse(31, 31, 69, 49); }},
      {R"(<svg:line x1="5" y1="5" x2="100" y2="60"/>)",
       [](TCanvas& c) {
         c.MoveTo(5, 5);
         c.LineTo(100, 60);
       }},
      {R"(<svg:pie cx="50" cy="40" r="20" a1="0" a2="90"/>)", [](TCanvas& c) { c.Pie(30, 20, 70, 60, 70, 40, 50, 20); }},
      {R"(<svg:polygon points="10,10 60,10 30,50"/>)",
       [](TCanvas& c) {
         const TPoint p[] = {{10, 10}, {60, 10}, {30, 50}};
         c.Polygon(p);
       }},
      {R"(<svg:polyline points="10,10 60,10 30,50"/>)",
       [](TCanvas& c) {
         const TPoint p[] = {{10, 10}, {60, 10}, {30, 50}};
         c.Polyline(p);
       }},
      {R"(<svg:polybezier points="10,10 40,80 80,0 110,60"/>)",
       [](TCanvas& c) {
         const TPoint p[] = {{10, 10}, {40, 80}, {80, 0}, {110, 60}};
         c.PolyBezier(p);
       }},
      {R"(<svg:text x="8" y="9">Hi</svg:text>)", [](TCanvas& c) { c.TextOut(8, 9, "Hi"); }},
      {R"(<svg:text x="8" y="9" style="margin-left:5;margin-top:2">Hi</svg:text>)",
       [](TCanvas& c) { c.TextOut(13, 11, "Hi"); }},
      {R"(<svg:text x="8" y="9" outline="yes" style="font-size:30">O</svg:text>)",
       [](TCanvas& c) {
         c.Font.Size = 30;
         c.BeginPath();
         c.TextOut(8, 9, "O");
         c.EndPath();
         c.StrokeAndFillPath();
       }},
      // Nothing for these.
      {R"(<svg:polybezier points="10,10 40,80 80,0"/>)", [](TCanvas&) {}},
      {R"(<svg:polygon points=""/>)", [](TCanvas&) {}},
      {R"(<svg:circle cx="50" cy="40" r="0"/>)", [](TCanvas&) {}},
      {R"(<svg:symbol id="s"><svg:rect x="1" y="1" width="5" height="5"/></svg:symbol>)", [](TCanvas&) {}},
      {R"(<svg:RECT x="1" y="1" width="5" height="5"/>)", [](TCanvas&) {}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Same(Draw(c.element), Expected(c.draw))) << c.element;
}

TEST(SvgImporter, StylesCarryOverAndReadAsTheDialectSays) {
  struct Case {
    const char* elements;
    TPoint at;
    TColor color;
  } cases[] = {
      // Fill alone leaves the brush clear; with fill-style it fills.
      {R"(<svg:rect x="10" y="10" width="40" height="30" style="fill:#ff0000"/>)", {30, 25}, clWhite},
      {R"(<svg:rect x="10" y="10" width="40" height="30" style="fill:#ff0000;fill-style:solid"/>)", {30, 25}, clRed},
      // A blank after the colon is part of the value: no colour, black.
      {R"(<svg:rect x="10" y="10" width="40" height="30" style="stroke: #ff0000"/>)", {10, 20}, clBlack},
      {R"(<svg:rect x="10" y="10" width="40" height="30" style="stroke:#00ff00"/>)", {10, 20}, clLime},
      // A circle with r = 0 applies no style: the next element keeps the earlier pen.
      {R"(<svg:rect x="0" y="0" width="2" height="2" style="stroke:#0000ff"/>
          <svg:circle cx="5" cy="5" r="0" style="stroke:#ff0000"/>
          <svg:rect x="10" y="10" width="40" height="30"/>)",
       {10, 20},
       clBlue},
      // The pen of one element draws the next, which has no style of its own.
      {R"(<svg:rect x="0" y="0" width="2" height="2" style="stroke:#ff0000"/>
          <svg:line x1="10" y1="50" x2="100" y2="50"/>)",
       {50, 50},
       clRed},
      // Expressions: {20*4} is 80; {7/2} is 3.5, which reads as 0.
      {R"(<svg:rect x="{20*4}" y="10" width="10" height="10" style="stroke:#ff0000"/>)", {80, 15}, clRed},
      {R"(<svg:rect x="{7/2}" y="10" width="10" height="10" style="stroke:#ff0000"/>)", {0, 15}, clRed},
      {R"(<svg:rect x="10.5" y="10" width="10" height="10" style="stroke:#ff0000"/>)", {0, 15}, clRed},
  };
  for (const Case& c : cases) EXPECT_EQ(Draw(c.elements).GetPixel(c.at.x, c.at.y), c.color) << c.elements;
}

TEST(SvgImporter, FontStylesAreNeverTakenAway) {
  TBitmap b(200, 60);
  TSvgImporter svg;
  svg.LoadFromText(R"(<svg:svg><svg:text x="0" y="0" style="font-style:bold">A</svg:text>
                      <svg:text x="0" y="20" style="font-size:12">B</svg:text></svg:svg>)");
  svg.Canvas = &b.Canvas();
  svg.Render();
  EXPECT_TRUE(b.Canvas().Font.Style & fsBold);
  EXPECT_EQ(b.Canvas().Font.Size, 12);
}

TEST(SvgImporter, UseRepeatsTheSymbolAtEachOffset) {
  const TBitmap b = Draw(R"(<svg:symbol id="dot"><svg:rect x="0" y="0" width="1" height="1" style="stroke:#ff0000"/></svg:symbol>
                            <svg:use symbol="dot" x="10" y="7" dx="20" repeat="3"/>
                            <svg:rect x="0" y="0" width="1" height="1" style="stroke:#0000ff"/>)");
  for (int x : {10, 30, 50}) EXPECT_EQ(b.GetPixel(x, 7), clRed) << x;
  EXPECT_EQ(b.GetPixel(70, 7), clWhite);
  EXPECT_EQ(b.GetPixel(0, 0), clBlue);  // the offsets are back at 0 after the use
  // Nested: a symbol's use finds symbols among its own children.
  const TBitmap nested = Draw(R"(<svg:symbol id="row"><svg:symbol id="dot"><svg:rect x="0" y="0" width="1" height="1" style="stroke:#ff0000"/></svg:symbol>
                                   <svg:use symbol="dot" dx="2" repeat="2"/></svg:symbol>
                                 <svg:use symbol="row" x="5" y="5" dy="3" repeat="2"/>)");
  for (TPoint p : {TPoint{5, 5}, TPoint{7, 5}, TPoint{5, 8}, TPoint{7, 8}}) EXPECT_EQ(nested.GetPixel(p.x, p.y), clRed);
  // A use of something that is no symbol, or of nothing, draws nothing.
  EXPECT_TRUE(Same(Draw(R"(<svg:rect id="r" x="1" y="1" width="5" height="5"/><svg:use symbol="r" x="30"/>)"),
                   Draw(R"(<svg:rect id="r" x="1" y="1" width="5" height="5"/>)")));
}

TEST(SvgImporter, AnEmptyRootLeavesTheCanvasAsItWas) {
  TBitmap b(10, 10);
  b.Canvas().Pen.Color = clRed;
  TSvgImporter svg;
  svg.LoadFromText("<svg:svg/>");
  svg.Canvas = &b.Canvas();
  EXPECT_EQ(svg.Render(), "");
  EXPECT_EQ(b.Canvas().Pen.Color, clRed);
}

TEST(SvgImporter, PicturesResolveAgainstTheDocumentsFolder) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kroma-svg-test";
  std::filesystem::create_directories(folder);
  TBitmap dot(4, 3);
  dot.Fill(clRed);
  SaveImageFile((folder / "dot.png").string(), dot, false);
  const TBitmap b = Draw(R"(<svg:image src="dot.png" x="10" y="20" offsety="-height"/>
                            <svg:image src="missing.png" x="50" y="50"/>
                            <svg:image src="dot.txt" x="50" y="50"/>)",
                         nullptr, folder.string());
  EXPECT_EQ(b.GetPixel(10, 17), clRed);  // drawn 3 pixels higher
  EXPECT_EQ(b.GetPixel(13, 19), clRed);
  EXPECT_EQ(b.GetPixel(10, 20), clWhite);
  EXPECT_EQ(b.GetPixel(50, 50), clWhite);
  std::filesystem::remove_all(folder);
}

TEST(SvgImporter, HostileDocumentsStopSoonAndKeepWhatTheyDrew) {
  struct Case {
    const char* elements;
    const char* message;  // the start of the stop message; empty for none
    TColor drawn = clRed;  // at (0, 1): the red square that comes first, or what covered it
  } cases[] = {
      // Repeats that multiply.
      {R"(<svg:symbol id="a"><svg:rect x="1" y="1" width="2" height="2"/></svg:symbol>
          <svg:symbol id="b"><svg:symbol id="a"><svg:rect x="1" y="1" width="2" height="2"/></svg:symbol>
            <svg:use symbol="a" repeat="100000"/></svg:symbol>
          <svg:use symbol="b" repeat="100000"/>)",
       "SVG import stopped: the drawing has more than"},
      // An empty symbol repeated costs its repetitions.
      {R"(<svg:symbol id="e"/><svg:use symbol="e" repeat="2000000000"/>)", "SVG import stopped: the drawing has more than"},
      // Each covers the whole bitmap.
      {R"(<svg:symbol id="f"><svg:rect x="-5" y="-5" width="1000" height="1000" style="fill:#0000ff;fill-style:solid"/></svg:symbol>
          <svg:use symbol="f" repeat="2000000000"/>)",
       "SVG import stopped: the drawing covers more than", clBlue},
      // Far-off numbers, huge pens and fonts: drawn within reach, no stop.
      {R"(<svg:line x1="-2147483648" y1="0" x2="2147483647" y2="5" style="stroke-width:2147483647"/>
          <svg:circle cx="2147483647" cy="2147483647" r="-2147483648"/>
          <svg:rect x="{1e300}" y="-2147483648" width="2147483647" height="2147483647"/>
          <svg:use symbol="x" x="2147483647" dx="2147483647" repeat="50"/>
          <svg:text x="0" y="0" style="font-size:2147483647">W</svg:text>)",
       ""},
  };
  for (const Case& c : cases) {
    TBitmap b(120, 90);
    TSvgImporter svg;
    svg.Budget = {.Elements = 200000, .Pixels = 20'000'000};
    svg.LoadFromText(std::string("<svg:svg><svg:rect x=\"0\" y=\"0\" width=\"3\" height=\"3\" "
                                 "style=\"stroke:#ff0000\"/>") + c.elements + "</svg:svg>");
    svg.Canvas = &b.Canvas();
    const std::string message = svg.Render();
    EXPECT_EQ(message.substr(0, std::string(c.message).size()), c.message) << c.elements;
    EXPECT_EQ(message.empty(), std::string(c.message).empty()) << c.elements;
    EXPECT_EQ(b.GetPixel(0, 1), c.drawn) << "what was drawn stays: " << c.elements;
  }
}

TEST(SvgImporter, APartialDocumentDrawsAsFarAsItWasRead) {
  const TBitmap b = Draw(R"(<svg:rect x="1" y="1" width="9" height="9" style="stroke:#ff0000"/><svg:rect x="40" y)");
  EXPECT_EQ(b.GetPixel(1, 1), clRed);
}

}  // namespace
}  // namespace kroma
