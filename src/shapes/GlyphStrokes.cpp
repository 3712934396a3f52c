/*
 * Turns a glyph's outline into numbered strokes of integer segments. StrokesFromContours walks
 * each contour from its start point. It sends line pieces straight to TStrokeBuilder::Segment and
 * quadratic or cubic pieces through Flatten, which samples the curve at even steps of t. Each
 * contour becomes one stroke number, and the stroke is closed back to its start. The queries of
 * TStrokeCollection rely on those numbers ascending in the order the segments were added.
 * GetGlyphStrokes maps a character code to the font's outline at 1024 points and hands its
 * contours to StrokesFromContours.
 */
#include "shapes/GlyphStrokes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/Numeric.h"

namespace kroma {
namespace {

struct TPointD {
  double x = 0, y = 0;
  bool operator==(const TPointD&) const = default;
};

class TStrokeBuilder {
 public:
  // step_ is the increment of t; StrokesFromContours clamps precision to 1 .. 100 before building,
  // so it is never zero here.
  TStrokeBuilder(TStrokeCollection& strokes, int precision) : strokes_(strokes), step_(1.0 / precision) {}

  void Segment(int stroke, TPointD from, TPointD to) {
    // Equality is tested on the unrounded points, so two distinct points that round to the same
    // integers still add a zero-length segment.
    if (from == to) return;
    strokes_.Add({stroke, SaturateRound(from.x), SaturateRound(from.y), SaturateRound(to.x), SaturateRound(to.y)});
  }

  // Pieces at t = s, 2 s, ...; the last one ends at t = 1 exactly. `at`
  // gives the point of the curve at t. Returns the end.
  template <typename At>
  TPointD Flatten(int stroke, TPointD start, const At& at) {
    TPointD previous = start;
    // Adding step_ again and again drifts: with precision 8 the eighth t can land just under or
    // just over 1.
    for (double t = step_; t <= 1.0; t += step_) {
      // Snapping anything past 1 - step/2 to exactly 1 makes the last point the curve's true end,
      // and the following += step_ then ends the loop.
      if (t > 1.0 - step_ / 2) t = 1.0;
      const TPointD p = at(t);
      Segment(stroke, previous, p);
      previous = p;
    }
    return previous;
  }

 private:
  TStrokeCollection& strokes_;
  double step_;
};

}  // namespace

// Relies on strokes ascending, so the last segment carries the highest stroke number.
int TStrokeCollection::StrokeCount() const { return segments_.empty() ? 0 : segments_.back().Stroke + 1; }

int TStrokeCollection::StrokeStart(int i) const {
  if (i < 0 || i >= StrokeCount()) return -1;
  // The first match is the stroke's start because a stroke's segments are consecutive.
  for (int n = 0; n < Count(); ++n)
    if (segments_[static_cast<std::size_t>(n)].Stroke == i) return n;
  return Count();
}

int TStrokeCollection::StrokeLength(int i) const {
  const int start = StrokeStart(i);
  if (start < 0) return -1;
  // For the last stroke, StrokeStart(i + 1) is -1, so the length runs to Count().
  const int next = StrokeStart(i + 1);
  return (next < 0 ? Count() : next) - start;
}

TRect TStrokeCollection::GetBounds() const {
  if (segments_.empty()) return {0, 0, 0, 0};
  // Starting from the extreme values lets the first segment set all four sides.
  TRect r{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
  for (const TStrokeSegment& s : segments_) {
    r.Left = std::min({r.Left, s.X1, s.X2});
    r.Top = std::min({r.Top, s.Y1, s.Y2});
    r.Right = std::max({r.Right, s.X1, s.X2});
    r.Bottom = std::max({r.Bottom, s.Y1, s.Y2});
  }
  return r;
}

TStrokeCollection StrokesFromContours(const std::vector<TOutlineContour>& contours, int precision) {
  TStrokeCollection strokes;
  TStrokeBuilder builder(strokes, std::clamp(precision, 1, 100));
  // k is the stroke number, one per contour, so strokes count up in outline order.
  int k = 0;
  for (const TOutlineContour& contour : contours) {
    const TPointD start{contour.startX, contour.startY};
    TPointD current = start;
    for (const TOutlineSegment& s : contour.segments) {
      const TPointD end{s.x, s.y};
      switch (s.kind) {
        case TOutlineSegment::Line:
          builder.Segment(k, current, end);
          current = end;
          break;
        case TOutlineSegment::Quadratic: {
          const TPointD p0 = current, p1{s.x1, s.y1};
          current = builder.Flatten(k, p0, [&](double t) {
            // This is the expanded form of (1-t)^2 a + 2t(1-t) b + t^2 c.
            auto at = [&](double a, double b, double c) { return a + t * t * (a - 2 * b + c) + t * (2 * b - 2 * a); };
            return TPointD{at(p0.x, p1.x, end.x), at(p0.y, p1.y, end.y)};
          });
          break;
        }
        case TOutlineSegment::Cubic: {
          const TPointD p0 = current, p1{s.x1, s.y1}, p2{s.x2, s.y2};
          current = builder.Flatten(k, p0, [&](double t) {
            const double u = 1 - t;
            auto at = [&](double a, double b, double c, double d) {
              return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
            };
            return TPointD{at(p0.x, p1.x, p2.x, end.x), at(p0.y, p1.y, p2.y, end.y)};
          });
          break;
        }
      }
    }
    builder.Segment(k, current, start);  // nothing when the contour ends where it began
    ++k;
  }
  return strokes;
}

void TTTFToVectorConverter::SetPrecision(int precision) {
  if (precision >= 1 && precision <= 100) precision_ = precision;
}

std::optional<TStrokeCollection> TTTFToVectorConverter::GetGlyphStrokes(int code) {
  // Sets the font itself, so Font keeps 1024 points after the call.
  Font.Size = 1024;
  char32_t ch = static_cast<char32_t>(code & 0xFFFF);
  // In this mode a byte is a character of the ANSI code page: it is converted to UTF-8 and the 1-,
  // 2- or 3-byte result is decoded back to a code point; a longer result leaves ch as the code's
  // low 16 bits.
  if (!UNICODE) {
    const std::string utf8 = AnsiToUtf8(std::string(1, static_cast<char>(code & 0xFF)));
    // One character of the code page as UTF-8: decode it.
    const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
    if (utf8.size() == 1) ch = b[0];
    else if (utf8.size() == 2) ch = ((b[0] & 0x1Fu) << 6) | (b[1] & 0x3Fu);
    else if (utf8.size() == 3) ch = ((b[0] & 0x0Fu) << 12) | ((b[1] & 0x3Fu) << 6) | (b[2] & 0x3Fu);
  }
  const std::optional<TGlyphOutline> outline = GlyphOutline(Font, ch);
  // A character with no contours, such as a space, gives no strokes at all rather than an empty
  // collection.
  if (!outline || outline->contours.empty()) return std::nullopt;
  return StrokesFromContours(outline->contours, precision_);
}

}  // namespace kroma
