#pragma once
// The pictures of the commands: every row of the command table belongs to
// an icon family (the kind of tool or command it is), and each family has
// one picture, drawn with our own canvas on a 24 x 24 design grid and
// scaled to any size.
//
// Transparency: an icon is a 24-bit bitmap with Transparent set and the
// fixed transparent colour kIconTransparent; every pixel of that colour
// lies outside the picture, and no picture uses the colour.
#include <string_view>

#include "core/Bitmap.h"
#include "core/Types.h"

namespace kroma {

enum class TIconFamily {
  None,
  // Drawing tools.
  Line, Freehand, Curve, Rectangle, Ellipse, Polygon, Ornament, Shape3D,
  ColorBrush, EffectBrush, MorphBrush, Texture, MirrorBrush, Spray, Clone,
  Fill, FloodRange, PickColor, SelectRange, Move, Text,
  // Files and editing.
  NewFile, OpenFile, SaveFile, Print, Capture, Export, Exit, Undo, Redo, Clipboard, Clear,
  // Image and range commands.
  Resize, Rotate, Flip, Colors, Blur, Sharpen, Whirl, Pixelize, Frame, Shadow,
  Transition, Mask, Combine,
  // Gadgets.
  LabelGadget, ButtonGadget, ImageGadget, ShapeGadget, GradientText,
  // Settings, windows, help.
  ToolWindow, Options, LineWidth, BrushStyle, PenMode, CopyMode, Help, Script, Zoom,
};
constexpr int kIconFamilyCount = static_cast<int>(TIconFamily::Zoom) + 1;  // None included

constexpr TColor kIconTransparent = RGB(254, 0, 254);

// The family of a command row: an explicit rule for its id first, then
// the longest rule that is a prefix of its path (accelerator marks '&'
// ignored); None when no rule matches.
TIconFamily IconFamilyOf(std::string_view id, std::string_view path);
// A short lower-case name ("line", "open file"); "none" for None.
std::string_view IconFamilyName(TIconFamily family);

// The family's picture, size x size pixels (24 in the tool bar and the
// menus). None draws nothing: the bitmap is all transparent.
TBitmap PaintFamilyIcon(TIconFamily family, int size);
// Line widths, pen styles and brush styles show the setting itself (a bar
// of that width, a line of that pattern, a square of that pattern); an
// empty bitmap for any other id.
TBitmap PaintSettingIcon(std::string_view id, int size);
// The program's own icon: a palette and a brush.
TBitmap PaintAppIcon(int size);

}  // namespace kroma
