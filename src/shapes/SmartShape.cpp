/*
 * Parses the user figure's vertices and paints a smart shape. PaintSmartShape saves the canvas
 * state, builds the drawing box and takes the figure from ShapeFigure. It paints any gradient
 * clipped to the figure's region, then draws the outline, then either the caption or the owner's
 * drawing, then the selection marker. The saved pen, brush, font and clip are restored when the
 * saved state is destroyed. The caption goes onto a keyed bitmap that is copied over
 * transparently.
 */
#include "shapes/SmartShape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Bitmap.h"
#include "core/CommaText.h"
#include "core/IniFile.h"
#include "core/Numeric.h"
#include "core/Region.h"

namespace kroma {
namespace {

constexpr std::size_t kMaxUserNumbers = 100;

// A user coordinate: a finite number that rounds into the int range.
bool UserNumber(const std::string& text, long double& value) {
  double v = 0;
  // NaN fails the comparison and is refused like the infinities; the bound keeps the rounded value
  // inside int.
  if (!TryStrToFloat(text, v) || !(std::fabs(v) < 2147483647.5)) return false;
  value = v;
  return true;
}

// The canvas state a paint changes, put back when it ends.
class TCanvasState {
 public:
  // The destructor restores the state, so PaintSmartShape puts the canvas back on every exit,
  // including an exception.
  explicit TCanvasState(TCanvas& c) : c_(c), pen_(c.Pen), brush_(c.Brush), font_(c.Font), clip_(c.ClipRegion()) {}
  ~TCanvasState() {
    c_.Pen = pen_;
    c_.Brush = brush_;
    c_.Font = font_;
    c_.SetClipRegion(clip_);
  }
  TCanvasState(const TCanvasState&) = delete;
  TCanvasState& operator=(const TCanvasState&) = delete;
  const std::optional<TRegion>& Clip() const { return clip_; }

 private:
  TCanvas& c_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  std::optional<TRegion> clip_;
};

int Scaled(int v, double scale) { return RoundToInt(v * scale, "shape size"); }

// The caption, keyed on the button-face colour: drawn without
// anti-aliasing so that only the background takes that colour.
void DrawCaption(TCanvas& canvas, const TSmartShape& s, const TDrawBox& box, const TShapeScale& scale) {
  if (s.Caption.empty()) return;
  const int w = Scaled(s.Width, scale.ScaleX), h = Scaled(s.Height, scale.ScaleY);
  if (w < 1 || h < 1) return;
  const TColor key = ColorToRGB(clBtnFace);
  // The bitmap is the scaled control size filled with the key colour, which the final Draw treats
  // as transparent.
  TBitmap work(w, h);
  work.Fill(key);
  TCanvas& c = work.Canvas();
  c.Font = s.Font;
  c.Font.SetPixelHeight(std::max(1, Scaled(s.Font.PixelHeight(), scale.ScaleY)));
  c.Font.Quality = fqNonAntialiased;
  c.Brush.SetStyle(bsClear);
  const int tw = c.TextWidth(s.Caption), th = c.TextHeight(s.Caption);
  int x = 5, y = 5;
  // Each axis is centred only when the box's right (bottom) line reaches the text size; otherwise
  // that coordinate stays 5.
  if (box.R >= tw) x = (w - tw) / 2;
  if (box.B >= th) y = (h - th) / 2;
  auto rotated = [&](int tx, int ty) {
    // Escapement is measured in tenths of a degree.
    c.Font.Escapement = s.CaptionAngle * 10;
    c.Font.Style &= ~static_cast<TFontStyles>(fsStrikeOut);
    c.TextOut(tx, ty, s.Caption);
  };
  if (s.CaptionCentered) {
    if (s.CaptionAngle != 0) {
      rotated(x, y);
    } else {
      TRect all{0, 0, w, h};
      c.TextBox(all, s.Caption, tfCenter | tfWordBreak);
    }
  } else {
    const int cx = Scaled(s.CaptionX, scale.ScaleX), cy = Scaled(s.CaptionY, scale.ScaleY);
    if (s.CaptionAngle != 0) {
      rotated(cx, cy);
    } else {
      // A caption placed by hand starts where it was put.
      TRect from{cx, cy, w, h};
      c.TextBox(from, s.Caption, tfLeft | tfWordBreak);
    }
  }
  work.Transparent = true;
  work.SetTransparentColor(key);
  canvas.Draw(scale.OffsetX, scale.OffsetY, work);
}

}  // namespace

TSmartShape::TSmartShape() { Brush.SetColor(clWhite); }

bool TSmartShape::SetUserVectorString(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return false;
  const std::vector<std::string> items = SplitCommaText(text.substr(equals + 1));
  // All numbers are parsed into a local list before anything is stored, so a bad item leaves the
  // old string and vertices. "a=0,0,1,0,0.5,1" gives three vertices.
  if (items.empty() || items.size() % 2 != 0 || items.size() > kMaxUserNumbers) return false;
  std::vector<TUserPoint> points(items.size() / 2);
  for (std::size_t i = 0; i < points.size(); ++i)
    if (!UserNumber(items[2 * i], points[i].X) || !UserNumber(items[2 * i + 1], points[i].Y)) return false;
  userVector_ = std::string(text);
  userPoints_ = std::move(points);
  return true;
}

TFigure ShapeFigure(const TSmartShape& shape, const TDrawBox& box) {
  if (shape.Shape != TkelShapeType::kstUser) return SmartFigure(shape.Shape, box);
  std::vector<TPoint> vertices;
  for (const TUserPoint& p : shape.UserPoints()) {
    // Each vertex is the box corner plus the rounded span times the fraction: X = 10, R = 74 and
    // p.X = 0.5 give 10 + 32 = 42. Fractions outside 0 to 1 land outside the box.
    const long double x = box.X + std::nearbyint(static_cast<long double>(box.R - box.X) * p.X);
    const long double y = box.Y + std::nearbyint(static_cast<long double>(box.B - box.Y) * p.Y);
    vertices.push_back({SaturateRound(static_cast<double>(x)), SaturateRound(static_cast<double>(y))});
  }
  return UserFigure(std::move(vertices), shape.PolyLineMode);
}

void PaintSmartShape(TCanvas& canvas, const TSmartShape& s, const TShapeScale& scale, bool screen,
                     const TShapeUserDraw& userDraw) {
  TCanvasState kept(canvas);
  canvas.Pen = s.Pen;
  canvas.Brush = s.Brush;
  const TDrawBox box = MakeDrawBox(s.Shape, s.Width, s.Height, s.Pen.Width, scale.ScaleX, scale.ScaleY,
                                   scale.OffsetX, scale.OffsetY);
  const TFigure figure = ShapeFigure(s, box);
  // An open polyline has no region, so it skips the gradient and only its outline is drawn.
  if (s.Gradient && figure.region) {
    const TRegion& inside = *figure.region;
    // The clip is intersected with the caller's clip so the gradient stays inside both; the
    // caller's clip returns right after.
    canvas.SetClipRegion(kept.Clip() ? TRegion::Combine(*kept.Clip(), inside, rgnAnd) : inside);
    PaintGradient(canvas, s.FillDirection, s.Brush.Color(), s.GradientColor, s.Width, s.Height, scale);
    canvas.SetClipRegion(kept.Clip());
    // A clear brush keeps the outline from filling over the gradient. The pen is reset from the
    // shape because PaintGradient changed its style.
    canvas.Brush.SetStyle(bsClear);
    canvas.Pen.Color = s.Pen.Color;
    canvas.Pen.Width = s.Pen.Width;
    canvas.Pen.Style = s.Pen.Style;
  }
  DrawFigureOutline(canvas, figure);
  if (s.byUser) {
    // The callback is optional; a byUser shape without one shows no caption.
    if (userDraw) userDraw(canvas, scale);
  } else {
    DrawCaption(canvas, s, box, scale);
  }
  if (screen && s.Selected) {
    canvas.Pen = TPen{};
    canvas.Brush.SetStyle(bsSolid);
    canvas.Brush.SetColor(clRed);
    // Draws an 8 x 8 red square with a default pen at the box's centre.
    canvas.Rectangle(box.X + box.w2 - 4, box.Y + box.h2 - 4, box.X + box.w2 + 4, box.Y + box.h2 + 4);
  }
}

}  // namespace kroma
