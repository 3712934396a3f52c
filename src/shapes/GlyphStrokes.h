#pragma once
// TrueType characters as strokes: each contour of a glyph's outline
// flattened into straight segments, in glyph units of a 1024-point font
// (y grows upwards). The stroke captions of the smart shapes draw these.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Canvas.h"
#include "core/Text.h"
#include "core/Types.h"

namespace kroma {

struct TStrokeSegment {
  std::int32_t Stroke = 0;  // the contour, 0, 1, 2, ... in outline order
  std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Segments in creation order: a stroke's segments are consecutive and the
// strokes ascend.
class TStrokeCollection {
 public:
  void Add(const TStrokeSegment& segment) { segments_.push_back(segment); }
  int Count() const { return static_cast<int>(segments_.size()); }
  // The last segment's stroke + 1; 0 when empty.
  int StrokeCount() const;
  // -1 outside 0 .. StrokeCount() - 1; else the first segment of stroke i
  // (the segment count when it has none).
  int StrokeStart(int i) const;
  // -1 when StrokeStart(i) is; else the segments up to the next stroke's
  // start (zero or less for a stroke without segments).
  int StrokeLength(int i) const;
  const TStrokeSegment& GetSegment(int index) const { return segments_.at(static_cast<std::size_t>(index)); }
  // (min x, min y, max x, max y) over both ends of every segment (Bottom
  // is the glyph's top); all 0 when empty.
  TRect GetBounds() const;
  void ClearSegments() { segments_.clear(); }

 private:
  std::vector<TStrokeSegment> segments_;
};

// Flattens contours into strokes: every quadratic piece into `precision`
// straight pieces at t = j / precision (cubic pieces alike), the last one
// ending exactly at the piece's end; a line or piece that goes nowhere adds
// nothing; an open contour gets its closing segment. Coordinates are
// rounded ties to even after the comparison that drops empty segments.
TStrokeCollection StrokesFromContours(const std::vector<TOutlineContour>& contours, int precision);

class TTTFToVectorConverter {
 public:
  TFont Font{"Arial", 28};
  // Straight pieces per spline piece: 1 .. 100, other values are ignored.
  int Precision() const { return precision_; }
  void SetPrecision(int precision);
  // Codes are UTF-16 units when set, else bytes of the ANSI code page.
  bool UNICODE = false;

  // The character's outline at 1024 points (Font keeps that size) as
  // strokes; none for a character without an outline (a space, a code the
  // font lacks).
  std::optional<TStrokeCollection> GetGlyphStrokes(int code);

 private:
  int precision_ = 8;
};

}  // namespace kroma
