// What each tool window is for, and where it opens, for its help page.
#include "editor/help/HelpLines.h"

namespace kroma {
namespace {

// Each entry holds three fields in this order: a window's class name, where the window opens, and
// one sentence on what it does. The second field is either a menu path with > between levels,
// ending in any ellipsis and shortcut key in parentheses, or the tool or gadget menu that opens
// the window. The table is constexpr with static storage, so the span handed out below stays valid
// for the whole run. Adding a window takes one more brace-enclosed entry here and nothing else in
// this file.
constexpr TWindowHelpLine kLines[] = {
    {"TKromaEffectsF", "Image > Quick > Quick Effects...",
     "Picks one of the paint effects from a tree; the bars set its strength, an extra value and its centre, and the "
     "preview window shows the result before it is used."},
    {"TQuickPreviewF", "the effects, user filters and quick backdrops windows",
     "Shows the image as the effect, filter or backdrop being tried would leave it; Use makes that the image, Save... "
     "writes it to a file."},
    {"TKromaFLF", "Image > Quick > Quick Filter... (F4)",
     "Applies a user filter (a matrix with a colour channel and a strength) from the list to the image; a filter can "
     "be edited and kept as a named preset, and Show previews it."},
    {"TKromaQBF", "Image > Quick > Quick Background... (F2)",
     "Paints a backdrop from the list over the image, with colour and factor bars; backdrops can be kept as named "
     "presets."},
    {"TKromaReduceF", "Image > Quick > Quick GIF... (F6)",
     "Reduces the image to a GIF palette (optimised or fixed) with a choice of dithering, shows the result and its "
     "size and saves it as GIF; Cancel stops a long reduction."},
    {"TJpegPreviewF", "Image > Quick > JPEG Preview...",
     "Shows the image as JPEG at the chosen quality, in colour or grey, with the file's size; Save writes the JPEG "
     "and Use makes the preview the image."},
    {"TpngTransparentF", "Image > Quick > PNG Transparency...",
     "Sets the transparency of a PNG save: one alpha for the whole image or for a shape's area, shown on the picture; "
     "Save writes the PNG."},
    {"TKromaArtistF", "Image > Quick > Quick Artist...",
     "Draws a colour plot over a range of x and y, flat, interpolated, in contours, lines, at random or as a spectrum, "
     "with a title; Use puts the plot into the image."},
    {"TButtonF", "Image > Quick > Quick Button...",
     "Makes a button picture: size, edge width and colours, caption and font, shadow and backdrop, shown as you change "
     "them; Save and Copy keep it."},
    {"TFormSplit", "Image > Quick > Quick Split...",
     "Shows the image's red, green or blue plane, or its hue, saturation or value, in colour or monochrome; Use makes "
     "the plane the image."},
    {"TTextureF", "Image > Quick > Quick Texture...",
     "Makes a noise texture of a chosen size and amount of noise, in colour or grey; Use fills the image with it."},
    {"TBumpEditF", "Image > Quick > Quick Bumper",
     "Edits a small bitmap pixel by pixel at a large zoom, with line and fill colours, buttons that size and move it, "
     "and menus for files, the selection and the pixel format."},
    {"TBitFontsF", "Load BitFont in an image gadget's menu",
     "Writes a caption in a coloured bitmap font into the image gadget; the font, its palette and its colours can be "
     "changed."},
    {"TKromaFontsF", "Get Symbol in a label's menu",
     "Shows every character of a font in a grid; Use puts the chosen character into the label."},
    {"TToolAirBrushF", "the AirBrush tool",
     "Sets the air brush's shape, intensity, size and the interval of its spray."},
    {"TPaintPreviewF", "File > Print...",
     "Shows the page as it will print, with the zoom in + and -; Setup... chooses the printer and Print prints."},
};

}  // namespace

// Returns a view of the whole table, all sixteen entries in the order written, with the span's
// size taken from the array by implicit conversion, so no entries are copied. Callers should not
// expect the entries sorted by class name or by menu. Because kLines sits in an anonymous
// namespace, this function is the only way other files can reach it.
std::span<const TWindowHelpLine> WindowHelpLines() { return kLines; }

}  // namespace kroma
