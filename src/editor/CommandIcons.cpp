// Which family each command belongs to, and the families' names.
#include "editor/CommandIcons.h"

#include <iterator>
#include <string>
#include <utility>

namespace kroma {
namespace {

using F = TIconFamily;

// Commands whose menu says little about what they do.
constexpr std::pair<std::string_view, F> kIdRules[] = {
    {"CaptureTransparentColor1Click", F::PickColor},
    {"Color5Click", F::PickColor},
    {"SwapColors1Click", F::Colors},
    {"GetSymbol1Click", F::Text},
    {"TransParent1Click", F::Mask},
    {"PaintPatternBrush1Click", F::Texture},
};

// Path prefixes without accelerator marks; the longest that fits wins, so
// a menu's rule covers its items unless an item has one of its own. A
// prefix need not end at a '/': "@shapes/Zoom In" also covers "Zoom In Keep".
constexpr std::pair<std::string_view, F> kPathRules[] = {
    // The tool bar.
    {"@toolbar/Copy Selection", F::Clipboard},
    {"@toolbar/Floodfill", F::Fill},
    {"@toolbar/FloodFill Range", F::FloodRange},
    {"@toolbar/Pick Brush", F::PickColor},
    {"@toolbar/Select Range", F::SelectRange},
    {"@toolbar/Undo", F::Undo},
    {"@toolbar/Redo", F::Redo},
    {"@toolbar/Clear Image", F::Clear},
    {"@toolbar/Larger", F::Resize},
    {"@toolbar/Smaller", F::Resize},
    {"@toolbar/Turn", F::Rotate},
    // The drawing tools.
    {"@shapes/Lines", F::Line},
    {"@shapes/Lines/Freehand", F::Freehand},
    {"@shapes/Lines/Bezier", F::Curve},
    {"@shapes/Lines/Arc", F::Curve},
    {"@shapes/Lines/Spiral", F::Curve},
    {"@shapes/Lines/SpiroGraph", F::Curve},
    {"@shapes/Lines/PolyBezier", F::Curve},
    {"@shapes/2D Shapes", F::Rectangle},
    {"@shapes/2D Shapes/Ellipse", F::Ellipse},
    {"@shapes/2D Shapes/Chord", F::Ellipse},
    {"@shapes/2D Shapes/Pie", F::Ellipse},
    {"@shapes/2D Shapes/Triangle", F::Polygon},
    {"@shapes/2D Shapes/Polygon", F::Polygon},
    {"@shapes/2D Shapes/Maze", F::Polygon},
    {"@shapes/2D Shapes/Star", F::Ornament},
    {"@shapes/2D Shapes/Border", F::Frame},
    {"@shapes/3D Shapes", F::Shape3D},
    {"@shapes/Ornaments", F::Ornament},
    {"@shapes/Ornaments/Gradient Brush", F::ColorBrush},
    {"@shapes/Ornaments/Mix Brush", F::ColorBrush},
    {"@shapes/Color Brushes", F::ColorBrush},
    {"@shapes/Effect Brushes", F::EffectBrush},
    {"@shapes/Morph Brushes", F::MorphBrush},
    {"@shapes/Texture Brushes", F::Texture},
    {"@shapes/Mirrors", F::MirrorBrush},
    {"@shapes/AirBrush", F::Spray},
    {"@shapes/Spray", F::Spray},
    {"@shapes/Blocks", F::Pixelize},
    {"@shapes/Clone", F::Clone},
    {"@shapes/Zoom In", F::Zoom},
    {"@shapes/Zoom Out", F::Zoom},
    // The tool bar's drop-down menus.
    {"@linewidth", F::LineWidth},
    {"@brushstyle", F::BrushStyle},
    {"@penmodes", F::PenMode},
    {"@copymodes", F::CopyMode},
    {"@copymodes/Paste", F::Clipboard},
    {"@copymodes/Paste Mask", F::Mask},
    {"@copymodes/Paste Brush", F::Clone},
    {"@copymodes/Paste Exclude Brush", F::Clone},
    {"@effects", F::Colors},
    {"@floodrange", F::Mask},
    {"@patpopup", F::Texture},
    // File, Edit, View, Help.
    {"File/New", F::NewFile},
    {"File/Open", F::OpenFile},
    {"File/Import", F::OpenFile},
    {"File/Save", F::SaveFile},
    {"File/Split Save", F::SaveFile},
    {"File/Print", F::Print},
    {"File/Capture", F::Capture},
    {"File/Exit", F::Exit},
    {"File/Recent Files", F::OpenFile},
    {"Edit/Copy", F::Clipboard},
    {"Edit/Paste", F::Clipboard},
    {"View/Script", F::Script},
    {"Help", F::Help},
    // Image.
    {"Image/Resize", F::Resize},
    {"Image/Deselect", F::SelectRange},
    {"Image/Zoom", F::Zoom},
    {"Image/Position", F::Zoom},
    {"Image/Blur", F::Blur},
    {"Image/Effects", F::Texture},
    {"Image/Effects/Anti Alias", F::Blur},
    {"Image/Effects/Grayscale", F::Colors},
    {"Image/Effects/Spray", F::Spray},
    {"Image/Quick", F::ToolWindow},
    {"Image/Quick/JPEG Preview", F::Export},
    {"Image/Quick/PNG Transparency", F::Export},
    {"Image/Quick/Quick GIF", F::Export},
    {"Image/Move", F::Move},
    {"Image/Flip", F::Flip},
    {"Image/Mirror", F::Flip},
    {"Image/Colors", F::Colors},
    {"Image/Invert", F::Colors},
    {"Image/Pixel Format", F::Colors},
    {"Image/Shadow", F::Shadow},
    {"Image/Pixelize", F::Pixelize},
    {"Image/Whirl", F::Whirl},
    {"Image/Projection", F::Whirl},
    {"Image/Trace", F::Sharpen},
    {"Image/Mask", F::Mask},
    {"Image/Clip", F::Mask},
    {"Image/Icon", F::Export},
    {"Image/Frames", F::Frame},
    // Range.
    {"Range/Select All", F::SelectRange},
    {"Range/Float", F::SelectRange},
    {"Range/Move", F::Move},
    {"Range/Smear", F::Move},
    {"Range/Copy Transparent", F::Clipboard},
    {"Range/Erase", F::Clear},
    {"Range/Invert", F::Colors},
    {"Range/Transition", F::Transition},
    {"Range/Mask", F::Mask},
    {"Range/Logic", F::Combine},
    {"Range/Tile", F::Combine},
    {"Range/Split", F::Combine},
    {"Range/Square", F::Resize},
    {"Range/Magnify", F::Resize},
    {"Range/Stretch", F::Resize},
    {"Range/Reduce", F::Resize},
    {"Range/Whirl", F::Whirl},
    {"Range/Border", F::Frame},
    {"Range/Mirror", F::Flip},
    {"Range/Assign To", F::ToolWindow},
    // Options: settings, except those of one tool.
    {"Options", F::Options},
    {"Options/Polygon", F::Polygon},
    {"Options/Starpoints", F::Ornament},
    {"Options/Spirals", F::Curve},
    {"Options/Spiralfactor", F::Curve},
    {"Options/SpiroGraph", F::Curve},
    {"Options/Blocks", F::Pixelize},
    {"Options/GIF Image", F::Export},
    // Gadgets and their popup menus.
    {"Gadgets/Labels", F::LabelGadget},
    {"Gadgets/Buttons", F::ButtonGadget},
    {"Gadgets/Image", F::ImageGadget},
    {"Gadgets/Shapes", F::ShapeGadget},
    {"Gadgets/Smarts", F::ShapeGadget},
    {"Gadgets/Ruler", F::ShapeGadget},
    {"Gadgets/GradText", F::GradientText},
    {"@Labelpop", F::LabelGadget},
    {"@Labelpop/Font", F::Text},
    {"@Labelpop/Text", F::Text},
    {"@Labelpop/Text Style/Drop Shadow", F::Shadow},
    {"@Labelpop/Text Style/Shadow", F::Shadow},
    {"@butpop", F::ButtonGadget},
    {"@butpop/Caption", F::Text},
    {"@butpop/Font", F::Text},
    {"@butpop/Text Style", F::Text},
    {"@butpop/Text Style/Drop Shadow", F::Shadow},
    {"@butpop/Text Style/Shadow", F::Shadow},
    {"@butpop/Oval/Shadow", F::Shadow},
    {"@imgpop", F::ImageGadget},
    {"@imgpop/Load", F::OpenFile},
    {"@imgpop/Glue", F::Combine},
    {"@imgpop/Combine", F::Combine},
    {"@imgpop/Invert", F::Colors},
    {"@imgpop/Paint Special", F::CopyMode},
    {"@shapepop", F::ShapeGadget},
    {"@shapepop/Surface Type", F::BrushStyle},
    {"@shapepop/Colors", F::Colors},
    {"@shapepop/Fill Direction", F::Transition},
    {"@shapepop/Outline", F::LineWidth},
    {"@shapepop/Shadow", F::Shadow},
    {"@kelShapeController1", F::ShapeGadget},
    {"@kelShapeController1/Outlined text", F::Text},
    {"@Gradpop", F::GradientText},
    {"@Gradpop/Caption", F::Text},
    {"@Gradpop/Font", F::Text},
};

// In the order of TIconFamily.
constexpr std::pair<TIconFamily, std::string_view> kNames[] = {
    {F::None, "none"}, {F::Line, "line"}, {F::Freehand, "freehand"}, {F::Curve, "curve"}, {F::Rectangle, "rectangle"},
    {F::Ellipse, "ellipse"}, {F::Polygon, "polygon"}, {F::Ornament, "ornament"}, {F::Shape3D, "3d shape"},
    {F::ColorBrush, "color brush"}, {F::EffectBrush, "effect brush"}, {F::MorphBrush, "morph brush"},
    {F::Texture, "texture"}, {F::MirrorBrush, "mirror brush"}, {F::Spray, "spray"}, {F::Clone, "clone"},
    {F::Fill, "fill"}, {F::FloodRange, "flood range"}, {F::PickColor, "pick color"}, {F::SelectRange, "select range"},
    {F::Move, "move"}, {F::Text, "text"}, {F::NewFile, "new file"}, {F::OpenFile, "open file"},
    {F::SaveFile, "save file"}, {F::Print, "print"}, {F::Capture, "capture"}, {F::Export, "export"},
    {F::Exit, "exit"}, {F::Undo, "undo"}, {F::Redo, "redo"}, {F::Clipboard, "clipboard"}, {F::Clear, "clear"}, {F::Resize, "resize"},
    {F::Rotate, "rotate"}, {F::Flip, "flip"}, {F::Colors, "colors"}, {F::Blur, "blur"}, {F::Sharpen, "sharpen"},
    {F::Whirl, "whirl"}, {F::Pixelize, "pixelize"}, {F::Frame, "frame"}, {F::Shadow, "shadow"},
    {F::Transition, "transition"}, {F::Mask, "mask"}, {F::Combine, "combine"}, {F::LabelGadget, "label gadget"},
    {F::ButtonGadget, "button gadget"}, {F::ImageGadget, "image gadget"}, {F::ShapeGadget, "shape gadget"},
    {F::GradientText, "gradient text"}, {F::ToolWindow, "tool window"}, {F::Options, "options"},
    {F::LineWidth, "line width"}, {F::BrushStyle, "brush style"}, {F::PenMode, "pen mode"},
    {F::CopyMode, "copy mode"}, {F::Help, "help"}, {F::Script, "script"}, {F::Zoom, "zoom"},
};
// Adding a family to TIconFamily without a name here stops the build, because the count no longer
// matches.
static_assert(std::size(kNames) == kIconFamilyCount);
// Entry i must name the family whose value is i, so IconFamilyName can index kNames by the enum
// value directly; a name put out of enum order fails this check at compile time.
static_assert([] {
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (static_cast<std::size_t>(kNames[i].first) != i) return false;
  return true;
}());

// "&Image/&Blur" -> "Image/Blur"; "&&" stays one '&'.
std::string WithoutAccelerators(std::string_view path) {
  // A '&' with a character after it is dropped, and that character is copied as it is, even when
  // it is another '&': "&Image/&Blur" gives "Image/Blur", "A&&B" gives "A&B" and "&&x" gives "&x".
  // A '&' at the very end has nothing after it and is kept.
  std::string out;
  // The result is never longer than the input, so one reservation covers it.
  out.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Skipping moves i onto the character after the '&', which the next line then appends
    // unchanged.
    if (path[i] == '&' && i + 1 < path.size()) ++i;
    out += path[i];
  }
  return out;
}

}  // namespace

// Id rules are tried first and win outright: an id listed in kIdRules gets its family whatever its
// path, by exact, case-sensitive match.
TIconFamily IconFamilyOf(std::string_view id, std::string_view path) {
  for (const auto& [ruleId, family] : kIdRules)
    if (ruleId == id) return family;
  // The path rules are written without accelerator marks, so the path is cleaned first; it is held
  // as a string so the view taken of it below stays valid through the loop.
  const std::string plain = WithoutAccelerators(path);
  // best holds the length of the longest matching prefix so far. A rule replaces the current one
  // only when it is strictly longer. Two different prefixes of one length cannot both start the
  // same path, so the rules' order matters only for a prefix listed twice, and then the earlier
  // entry wins.
  std::size_t best = 0;
  TIconFamily found = TIconFamily::None;
  // Every rule is tried with no early exit, because a later, longer prefix can still replace an
  // earlier match.
  for (const auto& [prefix, family] : kPathRules) {
    // Matching is case-sensitive and counts characters, not path parts. Example:
    // "&Image/&Effects/&Anti Alias" becomes "Image/Effects/Anti Alias". "Image/Effects" (13
    // characters) matches first and gives Texture, then "Image/Effects/Anti Alias" (24 characters)
    // replaces it with Blur.
    if (prefix.size() > best && std::string_view(plain).starts_with(prefix)) {
      best = prefix.size();
      found = family;
    }
  }
  // An empty path, or one no rule starts, stays None. For example, "Edit/Cut" matches nothing,
  // because only "Edit/Copy" and "Edit/Paste" have rules.
  return found;
}

// Families index kNames by their value, which the static_asserts above guarantee. A value outside
// the enum, as a cast from an out-of-range integer could give, falls back to "none" rather than
// indexing past the array; a negative one becomes a huge size_t and falls back too.
std::string_view IconFamilyName(TIconFamily family) {
  const auto i = static_cast<std::size_t>(family);
  return i < std::size(kNames) ? kNames[i].second : "none";
}

}  // namespace kroma
