#pragma once
// The globe and cylinder projections of the Image menu: every source pixel
// moves toward (or away from) a centre by a trigonometric share of its
// distance. The source is read and a new 24-bit bitmap returned; where two
// source pixels land on one target pixel, the one met last in a sweep from
// the bottom-right corner up to the top-left stays.
namespace kroma {

class TBitmap;

struct TProjectionOptions {
  double Factor = 0.75;         // 0.1 .. 1: scales the angle (globe) or the share (cylinders)
  bool RetainBorders = false;   // target pixels no source pixel reaches keep the picture, not white
  bool Sinus = true;            // sin of the angle, else cos
};

// Pixels within half the width of (cx, cy) move to
// (x - rnd(f * dx), y - rnd(f * dy)) with f = trig(|(dx, dy)| * pi / width * factor).
TBitmap GlobeProjection(const TBitmap& source, int cx, int cy, const TProjectionOptions& options);
// Whole rows move to row cy + rnd(d * |trig(d * pi / height) * factor|), d = y - cy.
TBitmap CylinderRows(const TBitmap& source, int cy, const TProjectionOptions& options);
// Pixels move along their row to column cx + rnd(d * |trig(d * pi / width) * factor|), d = x - cx.
TBitmap CylinderColumns(const TBitmap& source, int cx, const TProjectionOptions& options);

}  // namespace kroma
