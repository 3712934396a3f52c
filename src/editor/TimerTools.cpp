// The tools the window's timer drives while the button is held: wave
// lines, whose pen width pulses at each tick, and deco spheres, stamped at
// the pointer at each tick. The timer is the desktop's (a Qt timer in the
// window, a manual clock in tests and batch runs).
#include <cstdint>
#include <string_view>

#include "core/Canvas.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/ShadedFigures.h"
#include "editor/ShapeHelpers.h"
#include "editor/ToolSteps.h"

namespace kroma {
namespace {

void StartTimer1(TKromaF& f, int interval) {
  f.Timer1.Interval = interval;
  f.Timer1.Enabled = true;
  f.Desktop.StartTimer(interval, [&f] { f.Timer1Timer(); });
}

void StopTimer1(TKromaF& f) {
  f.Timer1.Enabled = false;
  f.Desktop.StopTimer();
}

// ---- Wave lines ----

template <int Interval>
void WaveLinePress(TKromaF& f, const TMouseEvent&) {
  StartTimer1(f, Interval);
  f.Timer1.Tag = 1;
  f.Canvas().Pen.Width = 1;
}

void WaveLineMove(TKromaF& f, const TMouseEvent& e) { f.Canvas().LineTo(e.X, e.Y); }

// The stroke and its copy mirrored through the image's centre.
void BorderWaveLineMove(TKromaF& f, const TMouseEvent& e) {
  TCanvas& c = f.Canvas();
  const std::int64_t w = f.Image().Width(), h = f.Image().Height();
  c.MoveTo(f.FLastPoint.x, f.FLastPoint.y);
  c.LineTo(e.X, e.Y);
  c.MoveTo(ClampToInt(w - f.FLastPoint.x), ClampToInt(h - f.FLastPoint.y));
  c.LineTo(ClampToInt(w - e.X), ClampToInt(h - e.Y));
}

void WaveLineRelease(TKromaF& f, const TMouseEvent&) {
  StopTimer1(f);
  f.Canvas().Pen.Width = 1;
}

// The pen width climbs by one a tick up to Interval div 3 - 1, then falls
// back to 1; the colour wave line takes the brush colour of the press at
// its widest and the pen colour at its narrowest.
void WaveLineTick(TKromaF& f) {
  TPen& pen = f.Canvas().Pen;
  const bool colour = f.FToolKey == "colorwaveline";
  int w = pen.Width;
  if (f.Timer1.Tag == 1) {
    ++w;
    if (w >= f.Timer1.Interval / 3) {
      f.Timer1.Tag = 2;
      if (colour) pen.Color = f.FDownBrushColor;
    } else {
      pen.Width = w;
    }
  } else {
    --w;
    if (w > 0) {
      pen.Width = w;
    } else {
      f.Timer1.Tag = 1;
      if (colour) pen.Color = f.FDownPenColor;
    }
  }
}

// ---- Deco spheres ----

template <int Interval>
void DecoSpherePress(TKromaF& f, const TMouseEvent&) {
  StartTimer1(f, Interval);
}

void DecoSphereRelease(TKromaF& f, const TMouseEvent&) { StopTimer1(f); }

// A sphere of the pen width's radius at the pointer, from the pen colour
// to the brush colour.
void DecoSphereTick(TKromaF& f) {
  TCanvas& c = f.Canvas();
  const std::int64_t w = c.Pen.Width, x = f.FMousePoint.x, y = f.FMousePoint.y;
  f.WidenImageTo24();
  SphereInRect(f.Image(), c.Pen.Color, c.Brush.Color(), ClampToInt(x - w), ClampToInt(y - w), ClampToInt(x + w),
               ClampToInt(y + w));
  f.ImageChanged({ClampToInt(x - w - 1), ClampToInt(y - w - 1), ClampToInt(x + w + 2), ClampToInt(y + w + 2)});
}

}  // namespace

void RegisterTimerTools(TToolStepRegistry& steps) {
  for (std::string_view key : {"waveline", "colorwaveline"})
    steps.Register(key, {.Press = WaveLinePress<60>, .Move = WaveLineMove, .Release = WaveLineRelease,
                         .Timer = WaveLineTick});
  steps.Register("borderwaveline", {.Press = WaveLinePress<60>, .Move = BorderWaveLineMove,
                                    .Release = WaveLineRelease, .Timer = WaveLineTick});
  steps.Register("fastwaveline",
                 {.Press = WaveLinePress<15>, .Move = WaveLineMove, .Release = WaveLineRelease, .Timer = WaveLineTick});
  steps.Register("decosphere", {.Press = DecoSpherePress<300>, .Release = DecoSphereRelease, .Timer = DecoSphereTick});
  steps.Register("decofastsphere",
                 {.Press = DecoSpherePress<100>, .Release = DecoSphereRelease, .Timer = DecoSphereTick});
  steps.Register("decospeedsphere",
                 {.Press = DecoSpherePress<15>, .Release = DecoSphereRelease, .Timer = DecoSphereTick});
}

}  // namespace kroma
