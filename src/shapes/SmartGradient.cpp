/*
 * Turns each of the 26 fill directions into a list of bands, then paints them. Paint lays out a
 * direction's bands in control coordinates through TBands, which stamps each band with the colour
 * index and count set just before it. GradientBands returns that list. PaintGradient maps every
 * band through TShapeScale, picks its colour with GradientColorAt and draws it. Bands are painted
 * in list order, so a later band covers an earlier one where they overlap; the nested directions
 * rely on this to shrink toward the middle.
 */
#include "shapes/SmartGradient.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/Canvas.h"
#include "core/Numeric.h"

namespace kroma {
namespace {

using D = TkelFillDirection;

// Collects the bands: coordinates cut toward zero, colour index and count.
// A band's far edge is the next band's near edge computed the same way,
// (i + 1) * step rather than i * step + step, so that rounding never
// leaves a line of no band between them.
class TBands {
 public:
  std::vector<TGradientBand> bands;

  // Every band added after this call carries this index and count until the next call; the
  // defaults, 0 of 255, apply only to bands added before any call.
  void Color(int i, int n) { index_ = i, count_ = n; }
  void FillRect(double l, double t, double r, double b) { Box(TGradientBand::FillRect, l, t, r, b); }
  void Rectangle(double l, double t, double r, double b) { Box(TGradientBand::Rectangle, l, t, r, b); }
  void Ellipse(double l, double t, double r, double b) { Box(TGradientBand::Ellipse, l, t, r, b); }
  // The corners are written onto the band just pushed and stay in control units; PaintGradient
  // scales them when it paints.
  void RoundRect(double l, double t, double r, double b, int cw, int ch) {
    Box(TGradientBand::RoundRect, l, t, r, b);
    bands.back().CornerW = cw;
    bands.back().CornerH = ch;
  }
  // N is the vertex count: 4 for the diagonal bands, 6 for the L bands and 8 for the U bands.
  template <std::size_t N>
  void Polygon(const std::array<std::array<double, 2>, N>& points) {
    TGradientBand band{.kind = TGradientBand::Polygon, .Index = index_, .Count = count_};
    for (const auto& p : points) band.Points.push_back({T(p[0]), T(p[1])});
    bands.push_back(std::move(band));
  }

 private:
  static int T(double v) { return TruncToInt(v, "gradient coordinate"); }
  void Box(TGradientBand::Kind kind, double l, double t, double r, double b) {
    bands.push_back({.kind = kind, .Index = index_, .Count = count_, .Box = {T(l), T(t), T(r), T(b)}});
  }
  int index_ = 0, count_ = 255;
};

// For these four the colours are swapped, so band 0 takes the gradient colour. kgdUp and kgdDown
// share one branch of Paint and differ only by this swap, as do kgdLeft/kgdRight,
// kgdRectOut/kgdRectIn and kgdCircOut/kgdCircIn.
bool StartsWithGradientColor(D d) { return d == D::kgdDown || d == D::kgdRight || d == D::kgdRectOut || d == D::kgdCircOut; }

// The diagonal bands: band i runs from A(d0), A(d1) to B(d1), B(d0).
void Diagonal(TBands& bands, double w, double h, const std::function<std::array<double, 2>(double)>& a,
              const std::function<std::array<double, 2>(double)>& b) {
  // a and b map a distance d onto two routes around the box, and 255 bands of width s cover d from
  // 0 to w + h. Indices stop at 254 of 255 here. For kgdNWSE with w = 100 and h = 50, d = 120 puts
  // a at (99, 20) on the right edge and b at (70, 49) on the bottom.
  const double s = (w + h) / 255;
  for (int i = 0; i < 255; ++i) {
    const double d0 = i * s, d1 = (i + 1) * s;
    bands.Color(i, 255);
    bands.Polygon(std::array<std::array<double, 2>, 4>{a(d0), a(d1), b(d1), b(d0)});
  }
}

// Band i is inset by i/255 of half the size on each side. A round band's corners are a quarter of
// its inner size, truncated, and band 0 has none. With w = 255 and i = 51 the inset is 25.5 and
// the corner width is (255 - 51) / 4 = 51.
void RoundOrEllipse(TBands& bands, int i, double w, double h, bool round) {
  const double hx = i * w / 2 / 255, hy = i * h / 2 / 255;
  const double l = hx, t = hy, r = w - hx, b = h - 1 - hy;
  if (!round) {
    bands.Ellipse(l, t, r, b);
    return;
  }
  const int cw = i == 0 ? 0 : TruncToInt(w - 2.0 * i * w / 2 / 255, "corner") / 4;
  const int ch = i == 0 ? 0 : TruncToInt(h - 2.0 * i * h / 2 / 255, "corner") / 4;
  bands.RoundRect(l, t, r, b, cw, ch);
}

void Paint(TBands& bands, D dir, int width, int height) {
  const double w = width, h = height;
  switch (dir) {
    case D::kgdUp:
    case D::kgdDown:
      // There are 256 bands, 0 to 255 of 255, so the last one is exactly the end colour. Each
      // strip's far edge is computed like the next strip's near edge, so no gap opens between
      // them.
      for (int i = 0; i <= 255; ++i) {
        bands.Color(i, 255);
        bands.FillRect(0, MulDiv(i, height, 256), w, MulDiv(i + 1, height, 256));
      }
      break;
    case D::kgdLeft:
    case D::kgdRight:
      for (int i = 0; i <= 255; ++i) {
        bands.Color(i, 255);
        bands.FillRect(MulDiv(i, width, 256), 0, MulDiv(i + 1, width, 256), h);
      }
      break;
    case D::kgdRectOut:
    case D::kgdRectIn:
    case D::kgdCircOut:
    case D::kgdCircIn: {
      const bool round = dir == D::kgdCircOut || dir == D::kgdCircIn;
      // The box starts two pixels past the far edges and steps inward before each band, so smaller
      // bands paint over the middle of larger ones. With w = 510 the step is 1: band 0 spans x
      // from 1 to 511, and band 255 from 256 to 256.
      double l = 0, t = 0, r = w + 2, b = h + 2;
      const double sx = w / 2 / 255, sy = h / 2 / 255;
      for (int i = 0; i <= 255; ++i) {
        l += sx, r -= sx, t += sy, b -= sy;
        bands.Color(i, 255);
        if (round)
          bands.Ellipse(l, t, r, b);
        else
          bands.FillRect(l, t, r, b);
      }
      break;
    }
    case D::kgdHorizCenter: {
      // One-pixel columns run from both edges toward the middle, in colour i of width / 2. The
      // right column comes reversed and is normalised when painted. A width under 2 makes n equal
      // 0.
      const int n = width / 2;
      for (int i = 0; i <= n; ++i) {
        bands.Color(i, n);
        bands.FillRect(i, 0, i + 1, h);
        bands.FillRect(w - i, 0, w - i - 1, h);
      }
      break;
    }
    case D::kgdVertCenter: {
      const int n = height / 2;
      for (int i = 0; i <= n; ++i) {
        bands.Color(i, n);
        bands.FillRect(0, i, w, i + 1);
        bands.FillRect(0, h - i, w, h - i - 1);
      }
      break;
    }
    case D::kgdNWSE:
      Diagonal(
          bands, w, h, [&](double d) { return d < w ? std::array{d, 0.0} : std::array{w - 1, d - w}; },
          [&](double d) { return d < h ? std::array{0.0, d} : std::array{d - h, h - 1}; });
      break;
    case D::kgdNESW:
      Diagonal(
          bands, w, h, [&](double d) { return d < h ? std::array{w - 1, d} : std::array{w - 1 - (d - h), h - 1}; },
          [&](double d) { return w - 1 - d > 0 ? std::array{w - 1 - d, 0.0} : std::array{0.0, d - (w - 1)}; });
      break;
    case D::kgdSENW:
      Diagonal(
          bands, w, h,
          [&](double d) { return h - 1 - d > 0 ? std::array{w - 1, h - 1 - d} : std::array{w - 1 - (d - (h - 1)), 0.0}; },
          [&](double d) { return w - 1 - d > 0 ? std::array{w - 1 - d, h - 1} : std::array{0.0, h - 1 - (d - (w - 1))}; });
      break;
    case D::kgdSWNE:
      Diagonal(
          bands, w, h, [&](double d) { return h - 1 - d > 0 ? std::array{0.0, h - 1 - d} : std::array{d - (h - 1), 0.0}; },
          [&](double d) { return d < w ? std::array{d, h - 1} : std::array{w - 1, h - 1 - (d - w)}; });
      break;
    // Each band is a U whose outer edge is at step i and inner edge at step i + 1. Its arms run to
    // x = open, the side it opens on. dy is half as fine as dx because the U narrows from both the
    // top and the bottom.
    case D::kgdUright:
    case D::kgdULeft: {
      const double dx = w / 255, dy = h / 2 / 255;
      const bool left = dir == D::kgdULeft;
      // x measured from the open side's opposite edge.
      auto fx = [&](double x) { return left ? w - 1 - x : x; };
      const double open = left ? 0 : w - 1;
      for (int i = 0; i <= 255; ++i) {
        const double xi = i * dx, yi = i * dy, xn = (i + 1) * dx, yn = (i + 1) * dy;
        bands.Color(i, 255);
        bands.Polygon(std::array<std::array<double, 2>, 8>{{{open, yi},
                                                             {fx(xi), yi},
                                                             {fx(xi), h - 1 - yi},
                                                             {open, h - 1 - yi},
                                                             {open, h - 1 - yn},
                                                             {fx(xn), h - 1 - yn},
                                                             {fx(xn), yn},
                                                             {open, yn}}});
      }
      break;
    }
    // The same U turned upright: for kgdUUp the arms rise to y = 0, and fy mirrors y for kgdUDown.
    case D::kgdUUp:
    case D::kgdUDown: {
      const double dx = w / 2 / 255, dy = h / 255;
      const bool down = dir == D::kgdUDown;
      auto fy = [&](double y) { return down ? h - 1 - y : y; };
      for (int i = 0; i <= 255; ++i) {
        const double xi = i * dx, yi = i * dy, xn = (i + 1) * dx, yn = (i + 1) * dy;
        bands.Color(i, 255);
        bands.Polygon(std::array<std::array<double, 2>, 8>{{{xi, fy(0)},
                                                             {xi, fy(h - 1 - yi)},
                                                             {w - 1 - xi, fy(h - 1 - yi)},
                                                             {w - 1 - xi, fy(0)},
                                                             {w - 1 - xn, fy(0)},
                                                             {w - 1 - xn, fy(h - 1 - yn)},
                                                             {xn, fy(h - 1 - yn)},
                                                             {xn, fy(0)}}});
      }
      break;
    }
    case D::kgdRCMix:
      for (int i = 0; i <= 255; ++i) {
        bands.Color(i, 255);
        // Bands 0 to 62 are round rectangles; the later ones are ellipses on the same nested
        // insets.
        RoundOrEllipse(bands, i, w, h, i <= 62);
      }
      break;
    case D::kgdRCModulo: {
      bool round = false;
      for (int i = 0; i <= 255; ++i) {
        // The flag flips to true at i = 0, so bands 0 to 9 are round, 10 to 19 are ellipses, and
        // so on.
        if (i % 10 == 0) round = !round;
        bands.Color(i, 255);
        RoundOrEllipse(bands, i, w, h, round);
      }
      break;
    }
    case D::kgdQuatro: {
      // Each band draws four rectangle outlines, one per quarter, each shrinking toward its
      // quarter's centre. hw and hh are integer halves, and neighbouring quarters overlap around
      // them.
      const double hw = width / 2, hh = height / 2;
      for (int i = 0; i <= 255; ++i) {
        const double qx = i * w / 4 / 255, qy = i * h / 4 / 255;
        bands.Color(i, 255);
        bands.Rectangle(qx, qy, hw + 1 - qx, hh + 1 - qy);
        bands.Rectangle(qx + hw - 1, qy, w - 1 - qx, hh + 1 - qy);
        bands.Rectangle(qx, qy + hh - 1, hw + 1 - qx, h - 1 - qy);
        bands.Rectangle(qx + hw - 1, qy + hh - 1, w - 1 - qx, h - 1 - qy);
      }
      break;
    }
    case D::kgdDuo: {
      const double hw = width / 2;
      for (int i = 0; i <= 255; ++i) {
        const double qx = i * w / 4 / 255, qy = i * h / 2 / 255;
        bands.Color(i, 255);
        bands.Rectangle(qx, qy, hw + 1 - qx, h - 1 - qy);
        bands.Rectangle(qx + hw - 1, qy, w - 1 - qx, h - 1 - qy);
      }
      break;
    }
    // Each band is an L: a column down from the top at step i, joined to a row running to the
    // right edge (the left edge for kgdLNW). The bands nest into that top corner.
    case D::kgdLNE:
    case D::kgdLNW: {
      const double dx = w / 255, dy = h / 255;
      const bool west = dir == D::kgdLNW;
      auto fx = [&](double x) { return west ? w - 1 - x : x; };
      for (int i = 0; i <= 255; ++i) {
        const double xi = i * dx, yi = i * dy, xn = (i + 1) * dx, yn = (i + 1) * dy;
        bands.Color(i, 255);
        bands.Polygon(std::array<std::array<double, 2>, 6>{{{fx(xi), 0},
                                                             {fx(xi), h - 1 - yi},
                                                             {fx(w - 1), h - 1 - yi},
                                                             {fx(w - 1), h - 1 - yn},
                                                             {fx(xn), h - 1 - yn},
                                                             {fx(xn), 0}}});
      }
      break;
    }
    // The left half's strips run down from the top while the right half's run up from the bottom
    // with the same index, so the two halves show opposite gradients.
    case D::kgdUpDown: {
      const double dy = h / 255, hw = width / 2;
      for (int i = 0; i <= 255; ++i) {
        bands.Color(i, 255);
        bands.FillRect(0, i * dy, hw, (i + 1) * dy);
        bands.FillRect(hw, h - 1 - (i + 1) * dy, w - 1, h - 1 - i * dy);
      }
      break;
    }
    case D::kgdLeftRight: {
      const double dx = w / 255, hh = height / 2;
      for (int i = 0; i <= 255; ++i) {
        bands.Color(i, 255);
        bands.FillRect(i * dx, 0, (i + 1) * dx, hh);
        bands.FillRect(w - 1 - (i + 1) * dx, hh, w - 1 - i * dx, h - 1);
      }
      break;
    }
  }
}

}  // namespace

// The value is scaled, rounded, then offset: x = 8 with ScaleX 1.5 and OffsetX 10 gives 12 + 10 =
// 22.
int TShapeScale::X(double x) const { return RoundToInt(x * ScaleX, "shape coordinate") + OffsetX; }
int TShapeScale::Y(double y) const { return RoundToInt(y * ScaleY, "shape coordinate") + OffsetY; }

// Each channel moves by MulDiv(i, end - start, n) and is masked to 8 bits. For a channel going
// from 0 to 255, i = 51 of 255 gives 51, and i = n gives the end value exactly.
TColor GradientColorAt(TColor start, TColor end, int i, int n) {
  auto channel = [&](int s, int e) { return (s + MulDiv(i, e - s, n)) & 0xFF; };
  return RGB(channel(GetRValue(start), GetRValue(end)), channel(GetGValue(start), GetGValue(end)),
             channel(GetBValue(start), GetBValue(end)));
}

std::vector<TGradientBand> GradientBands(TkelFillDirection direction, int width, int height) {
  TBands bands;
  Paint(bands, direction, width, height);
  return std::move(bands.bands);
}

void PaintGradient(TCanvas& canvas, TkelFillDirection direction, TColor brushColor, TColor gradientColor, int width,
                   int height, const TShapeScale& scale) {
  TColor start = ColorToRGB(brushColor), end = ColorToRGB(gradientColor);
  if (StartsWithGradientColor(direction)) std::swap(start, end);
  canvas.Pen.Style = psSolid;
  canvas.Pen.Mode = pmCopy;
  canvas.Brush.SetStyle(bsSolid);
  // Every direction except the four plain strip ones clears the pen, so their Rectangle, Ellipse,
  // RoundRect and Polygon bands draw no pen outline.
  const bool fillOnly = direction != D::kgdUp && direction != D::kgdDown && direction != D::kgdLeft &&
                        direction != D::kgdRight;
  if (fillOnly) canvas.Pen.Style = psClear;
  for (const TGradientBand& band : GradientBands(direction, width, height)) {
    // A count of 0 (the centre directions on a size under 2) takes the start colour without
    // calling GradientColorAt.
    canvas.Brush.SetColor(band.Count == 0 ? start : GradientColorAt(start, end, band.Index, band.Count));
    const TRect b{scale.X(band.Box.Left), scale.Y(band.Box.Top), scale.X(band.Box.Right), scale.Y(band.Box.Bottom)};
    switch (band.kind) {
      // Reversed fill rectangles cover what their normal form covers.
      case TGradientBand::FillRect: canvas.FillRect(b.Normalized()); break;
      case TGradientBand::Rectangle: canvas.Rectangle(b); break;
      case TGradientBand::Ellipse: canvas.Ellipse(b); break;
      // Corner sizes are lengths, so they are scaled without the offset.
      case TGradientBand::RoundRect:
        canvas.RoundRect(b.Left, b.Top, b.Right, b.Bottom, RoundToInt(band.CornerW * scale.ScaleX, "corner"),
                         RoundToInt(band.CornerH * scale.ScaleY, "corner"));
        break;
      case TGradientBand::Polygon: {
        std::vector<TPoint> points;
        points.reserve(band.Points.size());
        for (TPoint p : band.Points) points.push_back({scale.X(p.x), scale.Y(p.y)});
        canvas.Polygon(points);
        break;
      }
    }
  }
  // Only the pen style is put back; the brush keeps the last band's colour.
  canvas.Pen.Style = psSolid;
}

}  // namespace kroma
