/*
 * Renders the button into a 24-bit bitmap in layers: first the face colour or a stretched
 * backdrop, then Edge nested bevel frames, then the caption centred on top. Any shadow or relief
 * copies come just before the plain caption, so it lands last.
 */
#include "shapes/QuickButton.h"

#include "core/Bitmap.h"

namespace kroma {

void RenderQuickButton(const TQuickButton& b, const TBitmap& backdrop, TBitmap& picture) {
  picture.SetSize(b.Width, b.Height);
  picture.SetPixelFormat(pf24bit);
  const int w = b.Width, h = b.Height, e = b.Edge;
  TCanvas& c = picture.Canvas();
  c.Font.Name = b.FontName;
  c.Font.Size = b.FontSize;
  c.Font.Color = b.FontColor;
  c.Font.Style = b.FontStyle;
  // The font is set before measuring so the centring uses it: width 250 and a 90-pixel caption
  // give tx 80.
  const int tx = (w - c.TextWidth(b.Caption)) / 2;
  const int ty = (h - c.TextHeight(b.Caption)) / 2;
  c.Brush.SetStyle(bsSolid);
  c.Pen.Mode = b.XorEdges ? pmNotXor : pmCopy;
  c.Pen.Width = 1;
  c.Pen.Style = psSolid;
  if (b.HasBackdrop) {
    if (!backdrop.Empty()) c.StretchDraw(TRect{0, 0, w, h}, backdrop);
  } else {
    c.Brush.SetColor(b.Face);
    c.FillRect(TRect{e, e, w - e, h - e});  // not normalised: a wide edge leaves no face
  }
  // Frame i runs from (i, i) to (w - i, h - i), with each side in its own colour. Under pmNotXor
  // the lines mix with the pixels beneath instead of covering them.
  for (int i = 0; i < e; ++i) {
    c.MoveTo(i, i);
    c.Pen.Color = b.Top;
    c.LineTo(w - i, i);
    c.Pen.Color = b.Right;
    c.LineTo(w - i, h - i);
    c.Pen.Color = b.Bottom;
    c.LineTo(i, h - i);
    c.Pen.Color = b.Left;
    c.LineTo(i, i);
  }
  c.Pen.Mode = pmCopy;
  // A clear brush draws the text without a background box.
  c.Brush.SetStyle(bsClear);
  if (b.Styled) {
    switch (b.Style) {
      case TCaptionStyle::Shadow:
        c.Font.Color = b.ShadowColor;
        c.TextOut(tx + b.ShadowDx, ty + b.ShadowDy, b.Caption);
        break;
      case TCaptionStyle::Raised:
      case TCaptionStyle::Inset: {
        const bool raised = b.Style == TCaptionStyle::Raised;
        c.Font.Color = raised ? clWhite : clBlack;
        c.TextOut(tx - 1, ty - 1, b.Caption);
        c.Font.Color = raised ? clBlack : clWhite;
        c.TextOut(tx + 1, ty + 1, b.Caption);
        break;
      }
    }
    c.Font.Color = b.FontColor;
  }
  c.TextOut(tx, ty, b.Caption);
}

}  // namespace kroma
