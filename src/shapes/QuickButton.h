#pragma once
// The button maker's picture: a face of one colour or a stretched
// backdrop, a bevel of e concentric edge lines in four colours, and a
// centred caption, plain or with a shadow, raised or inset.
#include <string>

#include "core/Canvas.h"
#include "core/Types.h"

namespace kroma {

class TBitmap;

enum class TCaptionStyle { Shadow, Raised, Inset };

struct TQuickButton {
  int Width = 250, Height = 250;
  int Edge = 5;
  TColor Top = clSilver, Right = clGray, Bottom = clBlack, Left = clWhite;
  TColor Face = clAqua, FontColor = clBlack, ShadowColor = clSilver;
  std::string Caption = "Kels Button";
  std::string FontName = "Arial";
  int FontSize = 14;
  TFontStyles FontStyle = 0;
  int ShadowDx = 4, ShadowDy = 4;
  bool Styled = false;
  TCaptionStyle Style = TCaptionStyle::Shadow;
  bool HasBackdrop = false;
  bool XorEdges = false;  // the edge lines in pmNotXor
};

// Renders into `picture`, which takes the button's size (pixels it had stay
// at the top-left, new ones are white); `backdrop` is stretched over the
// face when HasBackdrop is set (an empty one leaves the picture as it was).
// An edge wider than half the button leaves no face.
void RenderQuickButton(const TQuickButton& button, const TBitmap& backdrop, TBitmap& picture);

}  // namespace kroma
