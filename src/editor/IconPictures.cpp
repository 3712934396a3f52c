// The icon families' pictures, each on the 24 x 24 grid of TIconSketch.
#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/Error.h"
#include "editor/CommandIcons.h"
#include "editor/IconSketch.h"

namespace kroma {
namespace {

using namespace icon_colors;
using S = TIconSketch;

// ---- Shared parts ----

// A paint brush lying from the top right to the bottom left, its bristles
// dipped in `tip`; scaled by k about the grid's origin and moved by (ox, oy).
void Brush(S& s, TColor tip, double k = 1, double ox = 0, double oy = 0) {
  // Each sketch point is scaled by k about the origin, then moved. PaintAppIcon passes k=0.7 and
  // (8, 6), so (19, 2) lands at (21.3, 7.4).
  auto T = [&](double x, double y) { return TGridPoint{ox + x * k, oy + y * k}; };
  // Handle, ferrule and bristles are drawn in that order, and each shares an edge with the one
  // before it. The pen width scales with k too.
  s.Pen(kInk, k).Fill(kWood).Polygon({T(19, 2), T(22, 5), T(14, 13), T(11, 10)});
  s.Fill(kLight).Polygon({T(11, 10), T(14, 13), T(12, 15), T(9, 12)});
  s.Fill(tip).Polygon({T(9, 12), T(12, 15), T(9, 19), T(3, 21), T(5, 15)});
}

// A sheet of paper with its top right corner folded.
void Page(S& s, double x1, double y1, double x2, double y2, TColor paper = kWhite) {
  // The outline leaves out a 5-unit corner at the top right, and the triangle that follows fills
  // that corner as the fold.
  s.Pen(kInk).Fill(paper).Polygon({{x1, y1}, {x2 - 5, y1}, {x2, y1 + 5}, {x2, y2}, {x1, y2}});
  s.Fill(kLight).Polygon({{x2 - 5, y1}, {x2 - 5, y1 + 5}, {x2, y1 + 5}});
}

// A closed figure through points around (cx, cy), at the given angles
// (degrees) and the radii taken in turn: stars, gear teeth.
void Radial(S& s, double cx, double cy, const std::vector<double>& radii, const std::vector<double>& angles) {
  std::vector<TGridPoint> points;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    // Degrees go to radians. Subtracting the sine puts 90 degrees straight up on a grid whose y
    // grows downward.
    const double a = angles[i] * std::numbers::pi / 180;
    // The radii repeat in turn through i % size: with {outer, inner} the points alternate between
    // tip and notch.
    points.push_back({cx + radii[i % radii.size()] * std::cos(a), cy - radii[i % radii.size()] * std::sin(a)});
  }
  s.Polygon(points.data(), points.size());
}

void Star(S& s, double cx, double cy, double outer, double inner) {
  std::vector<double> angles;
  // Ten points 36 degrees apart, starting straight up, alternate outer and inner radii into a
  // five-pointed star.
  for (int i = 0; i < 10; ++i) angles.push_back(90 + i * 36);
  Radial(s, cx, cy, {outer, inner}, angles);
}

// An arrow from (x1, y1) to (x2, y2) with a head at the end.
void Arrow(S& s, double x1, double y1, double x2, double y2, TColor color, double width = 2) {
  const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
  // The head grows with the stroke: a width of 2 gives a head of 5.
  const double head = 3 + width;
  // The shaft stops 0.8 head lengths short of the tip along the arrow's direction. From (12, 12)
  // to (12, 2) with a head of 5, it ends at (12, 6), inside the head.
  s.Pen(color, width).Line({{x1, y1}, {x2 - dx / length * head * 0.8, y2 - dy / length * head * 0.8}});
  s.ArrowHead({x2, y2}, dx, dy, head, color);
}

// ---- Drawing tools ----

void LinePicture(S& s) {
  s.Pen(kInk, 2).Line({{5, 19}, {19, 5}});
  // Square handles sit on both ends of the line.
  s.Pen(kInk).Fill(kSky).Rect(2, 17, 7, 22);
  s.Rect(17, 2, 22, 7);
}

void FreehandPicture(S& s) {
  s.Pen(kBlue, 2).Bezier({{2, 20}, {6, 12}, {9, 24}, {14, 19}});
  s.Pen(kInk).Fill(kYellow).Polygon({{19, 2}, {22, 5}, {11, 16}, {8, 13}});
  s.Fill(kPink).Polygon({{19, 2}, {22, 5}, {20, 7}, {17, 4}});
  s.Fill(kSand).Polygon({{8, 13}, {11, 16}, {6, 18}});
}

void CurvePicture(S& s) {
  // Grey guides run from each end to its control point, and the curve below uses the same four
  // points.
  s.Pen(kGrey).Line({{3, 20}, {7, 4}});
  s.Line({{21, 4}, {17, 20}});
  s.Pen(kInk, 2).Bezier({{3, 20}, {7, 4}, {17, 20}, {21, 4}});
  // The handles are drawn around the control points (7, 4) and (17, 20).
  s.Pen(kInk).Fill(kSky).Rect(5, 2, 9, 6);
  s.Rect(15, 18, 19, 22);
}

void RectanglePicture(S& s) { s.Pen(kInk, 2).Fill(kSky).Rect(3, 5, 21, 19); }

void EllipsePicture(S& s) { s.Pen(kInk, 2).Fill(kLeaf).Ellipse(2, 4, 22, 20); }

void PolygonPicture(S& s) { s.Pen(kInk, 2).Fill(kOrange).Polygon({{12, 3}, {21, 9}, {18, 20}, {6, 20}, {3, 9}}); }

void OrnamentPicture(S& s) {
  s.Pen(kInk).Fill(kYellow);
  // Centred at (12, 13) with an outer radius of 11, the top tip reaches y=2.
  Star(s, 12, 13, 11, 4.5);
}

void Shape3DPicture(S& s) {
  // Front, top and side faces are drawn in turn; they share corners at (15, 9) and (21, 3).
  s.Pen(kInk).Fill(kBlue).Polygon({{3, 9}, {15, 9}, {15, 21}, {3, 21}});
  s.Fill(kSky).Polygon({{3, 9}, {9, 3}, {21, 3}, {15, 9}});
  s.Fill(kDeepBlue).Polygon({{15, 9}, {21, 3}, {21, 15}, {15, 21}});
}

void ColorBrushPicture(S& s) {
  Brush(s, kRed);
  s.Pen(kInk).Fill(kRed).Ellipse(13, 16, 18, 21);
  s.Fill(kGreen).Ellipse(17, 12, 22, 17);
  s.Fill(kBlue).Ellipse(18, 18, 23, 23);
}

void EffectBrushPicture(S& s) {
  Brush(s, kBlue);
  s.Sparkle(17, 17, 6, kGold);
  s.Sparkle(21, 11, 3, kGold);
  s.Sparkle(11, 21, 3, kGold);
}

void MorphBrushPicture(S& s) {
  // A square pinched at its sides, with the grid inside it bent alike.
  std::vector<TGridPoint> points;
  // Eight points run from a toward b, leaving out b, which is where the next side starts. Each is
  // pushed along the normal by 4*sin(pi*t): 0 at the corner and 4 at i=4, the middle.
  auto side = [&](TGridPoint a, TGridPoint b, double nx, double ny) {
    for (int i = 0; i < 8; ++i) {
      const double t = i / 8.0, sag = 4 * std::sin(t * std::numbers::pi);
      points.push_back({a.x + (b.x - a.x) * t + nx * sag, a.y + (b.y - a.y) * t + ny * sag});
    }
  };
  // The normals point inward, so all four sides bow into the square; the outline has 32 points.
  side({3, 3}, {21, 3}, 0, 1);
  side({21, 3}, {21, 21}, -1, 0);
  side({21, 21}, {3, 21}, 0, -1);
  side({3, 21}, {3, 3}, 1, 0);
  s.Pen(kInk).Fill(kSky).Polygon(points.data(), points.size());
  s.Pen(kBlue).Bezier({{12, 7}, {10, 10}, {10, 14}, {12, 17}});
  s.Bezier({{7, 12}, {10, 10}, {14, 10}, {17, 12}});
}

void TexturePicture(S& s) {
  s.Pen(kInk).Fill(kCream).Rect(2, 2, 22, 22);
  // The hatch sits one unit inside the border, so the outline stays visible.
  s.NoPen().Hatch(kGreen, bsDiagCross).Rect(3, 3, 21, 21);
}

void MirrorBrushPicture(S& s) {
  // Two-unit dashes every 4 units from y=1 (1, 5, ..., 21) mark the mirror axis at x=12.
  for (double y = 1; y < 23; y += 4) s.Bar(11.5, y, 12.5, y + 2, kGrey);
  s.Pen(kPurple, 1.5).Bezier({{9, 4}, {1, 6}, {1, 18}, {9, 20}});
  // The second curve mirrors the first about x=12: each x becomes 24 - x.
  s.Bezier({{15, 4}, {23, 6}, {23, 18}, {15, 20}});
  s.Pen(kRed, 1.5).Line({{9, 9}, {5, 12}, {9, 15}});
  // The chevrons are mirrored the same way.
  s.Line({{15, 9}, {19, 12}, {15, 15}});
}

void SprayPicture(S& s) {
  s.Pen(kInk).Fill(kRed).RoundRect(3, 10, 12, 23, 3);
  s.Fill(kLight).Rect(5, 6, 10, 10);
  s.Fill(kDark).Rect(6, 3, 9, 6);
  // Ten squares of 1.5 units each are the spray drops.
  for (TGridPoint d : {TGridPoint{13, 2}, {16, 4}, {19, 2}, {14, 7}, {18, 7}, {21, 5}, {16, 10}, {20, 10}, {22, 13}, {17, 13}})
    s.Bar(d.x, d.y, d.x + 1.5, d.y + 1.5, kInk);
}

void ClonePicture(S& s) {
  s.Pen(kInk).Fill(kWood).Ellipse(7, 1, 17, 8);
  s.Rect(10, 7, 14, 13);
  s.Fill(kDark).RoundRect(3, 12, 21, 18, 3);
  s.Bar(3, 20, 21, 23, kRed);
}

void FillPicture(S& s) {
  s.Pen(kInk).Fill(kLight).Polygon({{3, 9}, {17, 9}, {15, 22}, {5, 22}});
  s.Fill(kBlue).Ellipse(3, 6, 18, 12);
  s.NoFill().Pen(kInk).Arc(4, 1, 16, 13, 0, 180);
  // Paint spills from the bucket's lip into a pool.
  s.Pen(kBlue).Fill(kBlue).Polygon({{16, 9}, {20, 12}, {21, 17}, {18, 17}});
  s.Ellipse(17, 15, 23, 21);
}

void FloodRangePicture(S& s) {
  s.Pen(kInk, 3).Line({{3, 21}, {13, 11}});
  // The white segment continues the black handle as the wand's tip.
  s.Pen(kWhite, 2).Line({{13, 11}, {15, 9}});
  s.Sparkle(17, 7, 6, kYellow);
  s.Sparkle(21, 15, 3, kGold);
  s.Sparkle(9, 4, 3, kGold);
}

void PickColorPicture(S& s) {
  s.Pen(kInk).Fill(kDark).Ellipse(15, 2, 22, 9);
  s.Fill(kGrey).Polygon({{13, 7}, {17, 11}, {15, 12}, {12, 9}});
  s.Fill(kWhite).Polygon({{13, 9}, {15, 11}, {7, 19}, {5, 17}});
  s.Fill(kBlue).Polygon({{9, 13}, {11, 15}, {7, 19}, {5, 17}});
  // The needle tip under the dropper.
  s.Line({{5, 17}, {3, 21}, {7, 19}});
}

void SelectRangePicture(S& s) {
  // Marquee with a cross at its centre.
  s.DashedRect(3, 4, 21, 20, kInk, kWhite);
  s.Pen(kInk).Line({{12, 9}, {12, 15}});
  s.Line({{9, 12}, {15, 12}});
}

void MovePicture(S& s) {
  Arrow(s, 12, 12, 12, 2, kInk);
  Arrow(s, 12, 12, 12, 22, kInk);
  Arrow(s, 12, 12, 2, 12, kInk);
  Arrow(s, 12, 12, 22, 12, kInk);
}

void TextPicture(S& s) { s.Text("T", 12, 12, 26, kInk); }

// ---- Files and editing ----

void NewFilePicture(S& s) {
  Page(s, 4, 2, 19, 22);
  s.Sparkle(18, 18, 6, kGold);
}

void OpenFilePicture(S& s) {
  s.Pen(kInk).Fill(kGold).Polygon({{2, 5}, {9, 5}, {11, 7}, {20, 7}, {20, 20}, {2, 20}});
  s.Fill(kYellow).Polygon({{6, 11}, {23, 11}, {20, 20}, {2, 20}});
}

void SaveFilePicture(S& s) {
  s.Pen(kInk).Fill(kBlue).Polygon({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}});
  s.Fill(kLight).Rect(7, 3, 16, 9);
  s.Bar(13, 4, 15, 8, kInk);
  s.Fill(kWhite).Rect(6, 13, 18, 21);
  s.Pen(kGrey).Line({{8, 16}, {16, 16}});
}

void PrintPicture(S& s) {
  s.Pen(kInk).Fill(kWhite).Rect(7, 2, 17, 10);
  s.Fill(kGrey).RoundRect(2, 9, 22, 18, 3);
  s.Bar(17, 11, 20, 13, kGreen);
  s.Fill(kWhite).Rect(6, 15, 18, 22);
  s.Pen(kGrey).Line({{8, 18}, {16, 18}});
}

void CapturePicture(S& s) {
  s.Pen(kInk).Fill(kDark).Rect(8, 4, 15, 8);
  s.RoundRect(2, 7, 22, 20, 4);
  s.Fill(kSky).Ellipse(7, 8, 17, 18);
  s.Fill(kInk).Ellipse(10, 11, 14, 15);
  s.Bar(17, 9, 20, 11, kYellow);
}

void ExportPicture(S& s) {
  Page(s, 2, 2, 15, 22);
  s.Pen(kInk).Fill(kGreen).Polygon({{9, 10}, {15, 10}, {15, 6}, {22, 12}, {15, 18}, {15, 14}, {9, 14}});
}

void ExitPicture(S& s) {
  s.Pen(kInk).Fill(kLight).Rect(3, 2, 15, 22);
  s.Fill(kWood).Polygon({{3, 2}, {11, 5}, {11, 23}, {3, 22}});
  s.Bar(8, 12, 10, 14, kYellow);
  s.Pen(kInk).Fill(kRed).Polygon({{13, 10}, {18, 10}, {18, 7}, {23, 12}, {18, 17}, {18, 14}, {13, 14}});
}

void UndoPicture(S& s) {
  s.NoFill().Pen(kBlue, 3).Arc(5, 4, 21, 20, 300, 180);
  // The head sits at the arc's lower left end, pointing down.
  s.ArrowHead({5, 18}, 0, 1, 6, kBlue);
}

// Undo's arrow, mirrored.
void RedoPicture(S& s) {
  // The box and the head's x are mirror images of Undo's about x=12: 5 becomes 19.
  s.NoFill().Pen(kBlue, 3).Arc(3, 4, 19, 20, 0, 240);
  s.ArrowHead({19, 18}, 0, 1, 6, kBlue);
}

void ClipboardPicture(S& s) {
  s.Pen(kInk).Fill(kWood).RoundRect(3, 3, 21, 23, 3);
  s.Fill(kWhite).Rect(6, 6, 18, 21);
  s.Fill(kGrey).RoundRect(8, 1, 16, 6, 2);
  s.Pen(kGrey).Line({{8, 11}, {16, 11}});
  s.Line({{8, 15}, {14, 15}});
}

void ClearPicture(S& s) {
  s.Pen(kInk).Fill(kPink).Polygon({{3, 14}, {9, 8}, {16, 15}, {10, 21}});
  s.Fill(kBlue).Polygon({{9, 8}, {14, 3}, {21, 10}, {16, 15}});
  s.Pen(kGrey).Line({{12, 22}, {22, 22}});
}

// ---- Image and range commands ----

void ResizePicture(S& s) {
  s.DashedRect(3, 3, 21, 21, kInk, kWhite);
  s.Pen(kInk).Fill(kSky).Rect(3, 13, 12, 22);
  Arrow(s, 10, 14, 20, 4, kBlue);
}

void RotatePicture(S& s) {
  s.Pen(kInk).Fill(kSky).Rect(8, 8, 16, 16);
  s.NoFill().Pen(kGreen, 2.5).Arc(3, 3, 21, 21, 110, 360);
  s.ArrowHead({21, 6}, 0, -1, 6, kGreen);
}

void FlipPicture(S& s) {
  for (double y = 1; y < 23; y += 4) s.Bar(11.5, y, 12.5, y + 2, kInk);
  s.Pen(kInk).Fill(kBlue).Polygon({{9, 5}, {9, 19}, {2, 19}});
  s.Fill(kSky).Polygon({{15, 5}, {15, 19}, {22, 19}});
}

void ColorsPicture(S& s) {
  // Red, green and blue light: where they overlap they add up.
  s.NoPen().Fill(clBlack).Ellipse(5, 2, 19, 16);
  s.Ellipse(1, 9, 15, 23);
  s.Ellipse(9, 9, 23, 23);
  // With pmMerge the fills are ORed with what lies beneath: red over green gives yellow, and all
  // three give white.
  s.Canvas().Pen.Mode = pmMerge;
  s.Fill(RGB(255, 0, 0)).Ellipse(5, 2, 19, 16);
  s.Fill(RGB(0, 255, 0)).Ellipse(1, 9, 15, 23);
  s.Fill(RGB(0, 0, 255)).Ellipse(9, 9, 23, 23);
  // Pen mode is reset, so later drawing on this canvas paints normally.
  s.Canvas().Pen.Mode = pmCopy;
}

void BlurPicture(S& s) {
  // Four nested discs, 22, 16, 10 and 5 units across, darken toward the centre.
  s.NoPen().Fill(RGB(214, 230, 252)).Ellipse(1, 1, 23, 23);
  s.Fill(RGB(160, 196, 246)).Ellipse(4, 4, 20, 20);
  s.Fill(RGB(96, 150, 228)).Ellipse(7, 7, 17, 17);
  s.Fill(kDeepBlue).Ellipse(9.5, 9.5, 14.5, 14.5);
}

void SharpenPicture(S& s) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // edges counts how many of row and col are the middle one: 2 at the centre (deep blue), 1 on
      // the cross arms (sky), 0 at the corners (white).
      const int edges = (row == 1) + (col == 1);
      s.Pen(kInk).Fill(edges == 2 ? kDeepBlue : edges == 1 ? kSky : kWhite);
      // Cells are 7 wide on a 6-unit step, so neighbours overlap by one unit and share outlines.
      s.Rect(3 + col * 6, 3 + row * 6, 10 + col * 6, 10 + row * 6);
    }
}

void WhirlPicture(S& s) {
  std::vector<TGridPoint> points;
  // 73 points over two turns, at 10 degrees each, with the radius growing linearly from 1 to 10.5.
  for (double a = 0; a <= 2 * 360; a += 10) {
    const double r = 1 + 9.5 * a / (2 * 360), t = a * std::numbers::pi / 180;
    points.push_back({12 + r * std::cos(t), 12 - r * std::sin(t)});
  }
  s.Pen(kBlue, 1.5).Polyline(points.data(), points.size());
}

void PixelizePicture(S& s) {
  constexpr std::array<TColor, 16> kCells = {kSky,  kSky,  kYellow, kSky,   kSky,  kBlue, kSky,  kSky,
                                             kLeaf, kBlue, kBlue,   kLeaf,  kGreen, kLeaf, kGreen, kGreen};
  // i % 4 is the column and i / 4 the row of 5-unit cells from 2 to 22. For example i=6 gives the
  // bar (12, 7)-(17, 12).
  for (int i = 0; i < 16; ++i) s.Bar(2 + i % 4 * 5, 2 + i / 4 * 5, 7 + i % 4 * 5, 7 + i / 4 * 5, kCells[i]);
  s.Pen(kInk).NoFill().Rect(2, 2, 22, 22);
}

void FramePicture(S& s) {
  s.Pen(kInk).Fill(kWood).Rect(2, 2, 22, 22);
  s.Fill(kSky).Rect(6, 6, 18, 18);
  // Bevel lines join each outer corner to the inner one.
  s.Line({{2, 2}, {6, 6}});
  s.Line({{21, 2}, {17, 6}});
  s.Line({{2, 21}, {6, 17}});
  s.Line({{21, 21}, {17, 17}});
}

void ShadowPicture(S& s) {
  // Drawing the shadow first leaves it showing 5 units right and below the yellow square.
  s.Bar(7, 7, 23, 23, kGrey);
  s.Pen(kInk).Fill(kYellow).Rect(2, 2, 17, 17);
}

void TransitionPicture(S& s) {
  s.Gradient(2, 4, 22, 20, kRed, kYellow);
  s.Pen(kInk).NoFill().Rect(2, 4, 22, 20);
}

void MaskPicture(S& s) {
  s.Pen(kInk).Fill(kDark).Rect(2, 2, 22, 22);
  // Filling with the transparent key colour makes the disc see-through, since BlankIcon marks that
  // colour transparent.
  s.Fill(kIconTransparent).Ellipse(5, 5, 19, 19);
}

void CombinePicture(S& s) {
  s.Bar(9, 9, 15, 15, kSky);
  s.DashedRect(3, 3, 15, 15, kInk, kWhite);
  s.DashedRect(9, 9, 21, 21, kBlue, kWhite);
}

// ---- Gadgets ----

void LabelGadgetPicture(S& s) {
  s.Pen(kInk).Fill(kYellow).Polygon({{2, 12}, {8, 5}, {22, 5}, {22, 19}, {8, 19}});
  // The tag's hole is punched out with the transparent colour.
  s.Fill(kIconTransparent).Ellipse(5, 10, 9, 14);
  s.Pen(kInk, 1.5).Line({{12, 10}, {19, 10}});
  s.Line({{12, 14}, {17, 14}});
}

void ButtonGadgetPicture(S& s) {
  s.Pen(kInk).Fill(kLight).Rect(2, 6, 22, 18);
  // Light edges at top and left and grey at bottom and right make the button look raised.
  s.Pen(kWhite).Line({{3, 16}, {3, 7}, {20, 7}});
  s.Pen(kGrey).Line({{4, 16}, {20, 16}, {20, 8}});
  s.Pen(kInk, 2).Line({{8, 12}, {16, 12}});
}

void ImageGadgetPicture(S& s) {
  s.Pen(kInk).Fill(kSky).Rect(2, 4, 22, 20);
  s.NoPen().Fill(kYellow).Ellipse(15, 6, 20, 11);
  s.Fill(kGreen).Polygon({{3, 19}, {9, 10}, {13, 15}, {16, 12}, {21, 19}});
}

void ShapeGadgetPicture(S& s) {
  s.Pen(kInk).Fill(kBlue).Rect(2, 11, 12, 21);
  s.Fill(kRed).Ellipse(10, 10, 22, 22);
  s.Fill(kYellow).Polygon({{8, 2}, {14, 11}, {2, 11}});
}

void GradientTextPicture(S& s) { s.Text("A", 12, 12, 28, kYellow, kRed); }

// ---- Settings, windows, help ----

void ToolWindowPicture(S& s) {
  s.Pen(kInk).Fill(kLight).Rect(2, 3, 22, 21);
  s.Fill(kBlue).Rect(2, 3, 22, 8);
  s.Pen(kGrey).Line({{5, 12}, {19, 12}});
  s.Line({{5, 17}, {19, 17}});
  s.Pen(kInk).Fill(kWhite).Rect(8, 10, 11, 15);
  s.Rect(14, 15, 17, 20);
}

void OptionsPicture(S& s) {
  std::vector<double> angles;
  for (int tooth = 0; tooth < 8; ++tooth)
    for (double a : {-14.0, -8.0, 8.0, 14.0}) angles.push_back(tooth * 45 + a);
  s.Pen(kInk).Fill(kGrey);
  // The radii pair with those angles in turn, so each tooth rises from the root at 7.5 to the tip
  // at 11.
  Radial(s, 12, 12, {7.5, 11, 11, 7.5}, angles);
  // The hub hole is punched out with the transparent colour.
  s.Fill(kIconTransparent).Ellipse(8.5, 8.5, 15.5, 15.5);
}

void LineWidthPicture(S& s) {
  s.Bar(3, 4, 21, 5, kInk);
  s.Bar(3, 9, 21, 11, kInk);
  s.Bar(3, 15, 21, 20, kInk);
}

void BrushStylePicture(S& s) {
  constexpr std::array<TBrushStyle, 4> kStyles = {bsHorizontal, bsVertical, bsFDiagonal, bsCross};
  for (int i = 0; i < 4; ++i) {
    const double x = 2 + i % 2 * 11, y = 2 + i / 2 * 11;
    s.Pen(kInk).Fill(kWhite).Rect(x, y, x + 9, y + 9);
    s.NoPen().Hatch(kBlue, kStyles[i]).Rect(x + 1, y + 1, x + 8, y + 8);
  }
}

void PenModePicture(S& s) {
  s.Pen(kInk).Fill(kBlue).Rect(2, 2, 22, 22);
  // Under pmNot the drawing inverts what lies beneath, whatever the colour set; the mode is reset
  // to pmCopy afterwards.
  s.Canvas().Pen.Mode = pmNot;
  s.NoPen().Fill(kBlue).Rect(12, 3, 21, 21);
  s.Pen(kInk, 3).Line({{5, 19}, {19, 5}});
  s.Canvas().Pen.Mode = pmCopy;
}

void CopyModePicture(S& s) {
  s.Pen(kInk).Fill(kRed).Rect(2, 2, 15, 15);
  s.Fill(kBlue).Rect(9, 9, 22, 22);
  // The overlap is painted purple, like red and blue mixed.
  s.Fill(kPurple).Rect(9, 9, 15, 15);
}

void HelpPicture(S& s) {
  s.Pen(kInk).Fill(kBlue).Ellipse(1, 1, 23, 23);
  s.Text("?", 12, 12, 19, kWhite);
}

void ScriptPicture(S& s) {
  s.Pen(kInk).Fill(kCream).Rect(3, 2, 21, 22);
  s.Pen(kBlue, 1.5).Line({{6, 6}, {12, 6}});
  s.Pen(kInk, 1.5).Line({{8, 10}, {18, 10}});
  s.Pen(kGreen, 1.5).Line({{8, 14}, {15, 14}});
  s.Pen(kBlue, 1.5).Line({{6, 18}, {10, 18}});
}

void ZoomPicture(S& s) {
  s.Pen(kInk, 3.5).Line({{15, 15}, {21, 21}});
  s.Pen(kInk, 2).Fill(kSky).Ellipse(2, 2, 17, 17);
  s.Pen(kWhite, 1.5).NoFill().Arc(5, 5, 14, 14, 100, 170);
}

using Painter = void (*)(S&);
using F = TIconFamily;

// One picture per family, in the order of TIconFamily.
constexpr std::pair<TIconFamily, Painter> kPictures[] = {
    {F::Line, LinePicture}, {F::Freehand, FreehandPicture}, {F::Curve, CurvePicture},
    {F::Rectangle, RectanglePicture}, {F::Ellipse, EllipsePicture}, {F::Polygon, PolygonPicture},
    {F::Ornament, OrnamentPicture}, {F::Shape3D, Shape3DPicture}, {F::ColorBrush, ColorBrushPicture},
    {F::EffectBrush, EffectBrushPicture}, {F::MorphBrush, MorphBrushPicture}, {F::Texture, TexturePicture},
    {F::MirrorBrush, MirrorBrushPicture}, {F::Spray, SprayPicture}, {F::Clone, ClonePicture}, {F::Fill, FillPicture},
    {F::FloodRange, FloodRangePicture}, {F::PickColor, PickColorPicture}, {F::SelectRange, SelectRangePicture},
    {F::Move, MovePicture}, {F::Text, TextPicture}, {F::NewFile, NewFilePicture}, {F::OpenFile, OpenFilePicture},
    {F::SaveFile, SaveFilePicture}, {F::Print, PrintPicture}, {F::Capture, CapturePicture},
    {F::Export, ExportPicture}, {F::Exit, ExitPicture}, {F::Undo, UndoPicture}, {F::Redo, RedoPicture},
    {F::Clipboard, ClipboardPicture},
    {F::Clear, ClearPicture}, {F::Resize, ResizePicture}, {F::Rotate, RotatePicture}, {F::Flip, FlipPicture},
    {F::Colors, ColorsPicture}, {F::Blur, BlurPicture}, {F::Sharpen, SharpenPicture}, {F::Whirl, WhirlPicture},
    {F::Pixelize, PixelizePicture}, {F::Frame, FramePicture}, {F::Shadow, ShadowPicture},
    {F::Transition, TransitionPicture}, {F::Mask, MaskPicture}, {F::Combine, CombinePicture},
    {F::LabelGadget, LabelGadgetPicture}, {F::ButtonGadget, ButtonGadgetPicture},
    {F::ImageGadget, ImageGadgetPicture}, {F::ShapeGadget, ShapeGadgetPicture},
    {F::GradientText, GradientTextPicture}, {F::ToolWindow, ToolWindowPicture}, {F::Options, OptionsPicture},
    {F::LineWidth, LineWidthPicture}, {F::BrushStyle, BrushStylePicture}, {F::PenMode, PenModePicture},
    {F::CopyMode, CopyModePicture}, {F::Help, HelpPicture}, {F::Script, ScriptPicture}, {F::Zoom, ZoomPicture},
};
// There is one picture per family except family 0, which has none; families are counted from 1.
static_assert(std::size(kPictures) == kIconFamilyCount - 1);
// Checks at compile time that entry i holds family i+1, so PaintFamilyIcon can index
// kPictures[family - 1] directly.
static_assert([] {
  for (std::size_t i = 0; i < std::size(kPictures); ++i)
    if (static_cast<std::size_t>(kPictures[i].first) != i + 1) return false;
  return true;
}());

TBitmap BlankIcon(int size) {
  // A size below 1 is refused with an error.
  if (size < 1) throw Error("An icon needs a size of at least one pixel.");
  TBitmap icon(size, size);
  // Every pixel starts as the transparent key colour, so whatever a picture leaves unpainted is
  // see-through.
  icon.Fill(kIconTransparent);
  icon.Transparent = true;
  icon.SetTransparentColor(kIconTransparent);
  return icon;
}

// The bar of a line width button: the pen's width in pixels shown as grid
// units, thick widths shown thinner so that they fit.
constexpr std::array<std::pair<std::string_view, double>, 7> kWidths = {{
    {"N1pixel1Click", 1}, {"N2pixels1Click", 2}, {"N3pixels1Click", 3}, {"N4pixels1Click", 4},
    {"N5pixels1Click", 5}, {"N10pixels1Click", 8}, {"N30pixels1Click", 12},
}};

// Pen styles as runs of ink and gap along a line, in grid units; empty:
// the clear pen, shown as a faint line.
struct TPenStyleRuns {
  std::string_view id;
  // Runs alternate ink, gap, ink, and so on. Unused slots are zero, and the first zero ends the
  // pattern.
  std::array<double, 6> runs;
};
constexpr std::array<TPenStyleRuns, 6> kPenStyles = {{
    {"PenSolid1Click", {18}}, {"PenDash1Click", {5, 2.5}}, {"PenDot1Click", {2, 2}},
    {"PenDashDot1Click", {5, 2, 2, 2}}, {"PenDashDotDot1Click", {5, 2, 2, 2, 2, 2}}, {"PenClear1Click", {}},
}};

// Each brush style button id paired with the brush style its icon shows.
constexpr std::array<std::pair<std::string_view, TBrushStyle>, 8> kBrushStyles = {{
    {"BrushSolid1Click", bsSolid}, {"BrushClear1Click", bsClear}, {"BrushHorizontal1Click", bsHorizontal},
    {"BrushVertical1Click", bsVertical}, {"BrushFDiagonal1Click", bsFDiagonal},
    {"BrushBDiagonal1Click", bsBDiagonal}, {"BrushCross1Click", bsCross}, {"BrushDiagCross1Click", bsDiagCross},
}};

}  // namespace

TBitmap PaintFamilyIcon(TIconFamily family, int size) {
  TBitmap icon = BlankIcon(size);
  const auto i = static_cast<std::size_t>(family);
  // Family 0, or a value past the table, returns the blank transparent icon.
  if (i >= 1 && i <= std::size(kPictures)) {
    TIconSketch sketch(icon);
    kPictures[i - 1].second(sketch);
  }
  return icon;
}

TBitmap PaintSettingIcon(std::string_view id, int size) {
  for (const auto& [widthId, width] : kWidths) {
    if (widthId != id) continue;
    TBitmap icon = BlankIcon(size);
    TIconSketch s(icon);
    // The bar is centred on y=12: a width of 5 gives 9.5 to 14.5.
    s.Bar(3, 12 - width / 2, 21, 12 - width / 2 + width, kInk);
    return icon;
  }
  for (const auto& [styleId, runs] : kPenStyles) {
    if (styleId != id) continue;
    TBitmap icon = BlankIcon(size);
    TIconSketch s(icon);
    // The clear pen has no runs and shows as a light two-unit bar.
    if (runs[0] == 0) s.Bar(3, 11, 21, 13, kLight);
    // The runs are walked in turn from x=3, drawing the even ones (ink) and skipping the odd ones
    // (gaps). The pattern repeats until x reaches 21, and each bar is clipped there. Dash {5, 2.5}
    // gives ink at 3-8, 10.5-15.5 and 18-21.
    for (double x = 3; runs[0] > 0 && x < 21;)
      for (std::size_t i = 0; i < runs.size() && runs[i] > 0 && x < 21; x += runs[i++])
        if (i % 2 == 0) s.Bar(x, 11, std::min(21.0, x + runs[i]), 13, kInk);
    return icon;
  }
  if (id == "PenInsideFrame1Click") {
    TBitmap icon = BlankIcon(size);
    TIconSketch s(icon);
    s.Pen(kInk, 4).NoFill();
    // Inside-frame style keeps the 4-wide stroke within the 3..21 square.
    s.Canvas().Pen.Style = psInsideFrame;
    s.Rect(3, 3, 21, 21);
    return icon;
  }
  for (const auto& [styleId, style] : kBrushStyles) {
    if (styleId != id) continue;
    TBitmap icon = BlankIcon(size);
    TIconSketch s(icon);
    // Solid shows a filled square and clear an outline only. Any hatch is drawn one unit inside a
    // white square.
    if (style == bsSolid) s.Pen(kInk).Fill(kInk).Rect(3, 3, 21, 21);
    else if (style == bsClear) s.Pen(kInk).NoFill().Rect(3, 3, 21, 21);
    else {
      s.Pen(kInk).Fill(kWhite).Rect(3, 3, 21, 21);
      s.NoPen().Hatch(kInk, style).Rect(4, 4, 20, 20);
    }
    return icon;
  }
  // An unknown id returns a default bitmap, not a blank icon, and the size is not checked.
  return {};
}

TBitmap PaintAppIcon(int size) {
  TBitmap icon = BlankIcon(size);
  TIconSketch s(icon);
  // A palette outline with a wavy edge.
  s.Pen(kInk).Fill(kSand).Polygon({{3, 8}, {6, 4.5}, {11, 3}, {16, 3.5}, {20, 6}, {22, 10}, {21, 13.5}, {17.5, 14},
                                   {15, 15.5}, {14.5, 19}, {11.5, 21}, {6.5, 21}, {3, 18.5}, {1.5, 13}});
  // The thumb hole is punched out with the transparent colour.
  s.Fill(kIconTransparent).Ellipse(5, 13, 10, 18);
  // Three paint dabs on the palette.
  s.NoPen().Fill(kRed).Ellipse(4, 7, 9, 12);
  s.Fill(kYellow).Ellipse(9, 4, 14, 9);
  s.Fill(kGreen).Ellipse(15, 5, 20, 10);
  // A brush scaled to 0.7 and moved by (8, 6) lies across the palette's right side.
  Brush(s, kBlue, 0.7, 8, 6);
  return icon;
}

}  // namespace kroma
