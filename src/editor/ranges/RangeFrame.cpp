/*
 * Drags the range selector frame with the mouse and turns the result into the image's range
 * rectangle. A press picks a handle from where it lands in the frame and snapshots the frame. Each
 * move then shifts, from that snapshot, only the edges the handle controls. Release normalises the
 * frame and clips it to the image to set FRangeRect. Moves and releases do nothing unless a press
 * set Dragging, and every entry point wraps itself in a TRecordedAction that builds a script call
 * from its arguments.
 */
#include "editor/ranges/RangeFrame.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "editor/KromaF.h"

namespace kroma {
namespace {

// Adds in 64 bits and clamps to the int range, so edges near the limits saturate instead of
// overflowing; for example, INT_MAX - 1 plus 5 gives INT_MAX.
int Offset(int v, std::int64_t d) {
  return static_cast<int>(std::clamp<std::int64_t>(v + d, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Move drives all four edges, a corner drives its two edges, and a side drives only its own edge.
bool MovesLeft(TFrameHandle h) {
  return h == TFrameHandle::Move || h == TFrameHandle::Left || h == TFrameHandle::TopLeft ||
         h == TFrameHandle::BottomLeft;
}
bool MovesRight(TFrameHandle h) {
  return h == TFrameHandle::Move || h == TFrameHandle::Right || h == TFrameHandle::TopRight ||
         h == TFrameHandle::BottomRight;
}
bool MovesTop(TFrameHandle h) {
  return h == TFrameHandle::Move || h == TFrameHandle::Top || h == TFrameHandle::TopLeft ||
         h == TFrameHandle::TopRight;
}
bool MovesBottom(TFrameHandle h) {
  return h == TFrameHandle::Move || h == TFrameHandle::Bottom || h == TFrameHandle::BottomLeft ||
         h == TFrameHandle::BottomRight;
}

}  // namespace

// The edge bands are an eighth of the width and height. For w=80, h=40 the bands are 10 and 5:
// (50,20) gives Move, (3,2) gives TopLeft and (40,38) gives Bottom. Points outside the frame fall
// into the nearest band's handle. Below 8 pixels a band is 0 wide and catches only points outside.
TFrameHandle PickFrameHandle(int w, int h, int x, int y) {
  const int a = w / 8;
  const int b = h / 8;
  if (a <= x && x < w - a && b <= y && y < h - b) return TFrameHandle::Move;
  if (x < a) {
    if (y < b) return TFrameHandle::TopLeft;
    if (y >= h - b) return TFrameHandle::BottomLeft;
    return TFrameHandle::Left;
  }
  if (x >= w - a) {
    if (y < b) return TFrameHandle::TopRight;
    if (y >= h - b) return TFrameHandle::BottomRight;
    return TFrameHandle::Right;
  }
  // Reached only for the middle columns outside the central rows.
  return y < b ? TFrameHandle::Top : TFrameHandle::Bottom;
}

TFrameHandle SelectorMouseDown(TKromaF& f, int x, int y) {
  TRecordedAction recorded(&f.Recorder, [=] {
    return "app.rangeFrame(\"down\", " + std::to_string(x) + ", " + std::to_string(y) + ");";
  });
  TRangeFrame& s = f.selector;
  // Normalising first makes the width and height non-negative, so the handle zones and the
  // snapshot both start from the true top-left.
  s.Bounds = s.Bounds.Normalized();
  s.Handle = PickFrameHandle(static_cast<int>(std::min<std::int64_t>(s.Bounds.Width(), std::numeric_limits<int>::max())),
                             static_cast<int>(std::min<std::int64_t>(s.Bounds.Height(), std::numeric_limits<int>::max())),
                             x, y);
  // Grab point is the press point shifted by the frame's top-left corner; each move is measured
  // from it.
  s.GrabPoint = {Offset(s.Bounds.Left, x), Offset(s.Bounds.Top, y)};
  // Each move applies its offset to this snapshot rather than to the current bounds, so offsets
  // never accumulate.
  s.GrabBounds = s.Bounds;
  s.Dragging = true;
  return s.Handle;
}

void SelectorMouseMove(TKromaF& f, int x, int y) {
  TRecordedAction recorded(&f.Recorder, [=] {
    return "app.rangeFrame(\"move\", " + std::to_string(x) + ", " + std::to_string(y) + ");";
  });
  TRangeFrame& s = f.selector;
  if (!s.Dragging) return;
  // 64-bit differences cannot overflow even when the coordinates sit at opposite int extremes.
  const std::int64_t dx = std::int64_t{x} - s.GrabPoint.x;
  const std::int64_t dy = std::int64_t{y} - s.GrabPoint.y;
  const TRect& g = s.GrabBounds;
  // Edges may cross during a drag (Left past Right); the release normalises them.
  if (MovesLeft(s.Handle)) s.Bounds.Left = Offset(g.Left, dx);
  if (MovesRight(s.Handle)) s.Bounds.Right = Offset(g.Right, dx);
  if (MovesTop(s.Handle)) s.Bounds.Top = Offset(g.Top, dy);
  if (MovesBottom(s.Handle)) s.Bounds.Bottom = Offset(g.Bottom, dy);
}

void SelectorMouseUp(TKromaF& f) {
  TRecordedAction recorded(&f.Recorder, [] { return std::string("app.rangeFrame(\"up\");"); });
  TRangeFrame& s = f.selector;
  // The recorded action is constructed before this check, so an ignored release is still wrapped.
  if (!s.Dragging) return;
  s.Dragging = false;
  s.Bounds = s.Bounds.Normalized();
  const TRect& b = s.Bounds;
  // Clips into the image: bounds (-5,10,300,50) on a 200x100 image give (0,10,200,50).
  f.FRangeRect = {std::max(0, b.Left), std::max(0, b.Top), std::min(f.Image().Width(), b.Right),
                  std::min(f.Image().Height(), b.Bottom)};
}

void MoveFloatingRange(TKromaF& f, int x, int y) {
  TRecordedAction recorded(&f.Recorder, [=] {
    return "app.floatingRange(" + std::to_string(x) + ", " + std::to_string(y) + ");";
  });
  // Sets the absolute position with no drag state or clipping.
  f.FloatImage1.Pos = {x, y};
}

}  // namespace kroma
