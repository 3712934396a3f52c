// Help lines of the menu bar: &File, &Edit, &View, &Image, &Range, &Gadgets, &Options, &Help.
#include "editor/help/HelpLines.h"

namespace kroma {
namespace {

// Table of help lines for the menu bar, each entry built from two string literals: a command name
// such as Move1Click and the sentence shown for it. The comments above each group give the menu
// path, but the groups do not follow the menu's order: File, Options, Range and Image > Quick each
// come back in more than one place, so a new line can be put next to its relatives wherever they
// stand. The array's length is deduced from its initialiser, so adding or removing a line changes
// no count elsewhere. Being constexpr in an unnamed namespace, the table lives for the whole run
// and is visible only in this file, through MenuBarHelpLines.
constexpr TCommandHelpLine kLines[] = {
    // Range
    {"Move1Click", "Chooses the range move tool: drag on the image and a copy of the range follows the pointer, XOR-combined with what lies beneath (true colours over white), and stays where you release."},
    {"Smear1Click", "Chooses the range smear tool: drag on the image to leave a trail of copies of the range, each XOR-combined with what lies beneath."},
    // Range > Copy Transparent
    {"Copy4Click", "Chooses the transparent copy tool: a click copies the range with its top-left corner at the pointer, pixels of the transparent colour painted with the brush instead."},
    // File
    {"New1Click", "Asks for a height and then a width (100 for text that is no number) and starts a new white 24-bit image of that size; Cancel keeps the image."},
    {"NewBanner1Click", "Cuts or extends the image to a 468 x 60 banner, new area white, and makes the whole image the range."},
    {"Open1Click", "Asks for a BMP, GIF, PNG, JPEG, ICO, WMF or EMF file and makes it the image; the range covers all of it and pen and brush take the colour panel's colours."},
    {"SaveAs1Click", "Asks for a file name and writes the image in the format of its extension: BMP, GIF, PNG, JPEG, TIFF or ICO (32 x 32 only); a failed save keeps the old file."},
    // File > Recent Files
    {"Recent1Click", "Opens the image of entry 1 of the files opened or saved last, newest first; a file that is gone is taken off the list."},
    {"Recent2Click", "Opens the image of entry 2 of the files opened or saved last, newest first; a file that is gone is taken off the list."},
    {"Recent3Click", "Opens the image of entry 3 of the files opened or saved last, newest first; a file that is gone is taken off the list."},
    {"Recent4Click", "Opens the image of entry 4 of the files opened or saved last, newest first; a file that is gone is taken off the list."},
    {"Recent5Click", "Opens the image of entry 5 of the files opened or saved last, newest first; a file that is gone is taken off the list."},
    {"Recent6Click", "Opens the image of entry 6 of the files opened or saved last, newest first; a file that is gone is taken off the list."},
    {"Recent7Click", "Opens the image of entry 7 of the files opened or saved last, newest first; a file that is gone is taken off the list."},
    {"Recent8Click", "Opens the image of entry 8 of the files opened or saved last, newest first; a file that is gone is taken off the list."},
    {"RecentClear1Click", "Empties the list of files opened or saved last; the files themselves stay."},
    // Options > GIF Image
    {"GifTransClick", "When ticked, GIF files written by Save As make the colour of the image's bottom-left pixel transparent."},
    // File > Split Save
    {"VerticalSplit1Click", "Asks for a .gif or .jpg name and saves the image cut into Image Count strips stacked top to bottom, one file each, plus an HTML page showing them in order."},
    {"HorizontalSplit1Click", "Asks for a .gif or .jpg name and saves the image cut into Image Count strips side by side, one file each, plus an HTML page showing them in a row."},
    {"PuzzleSplit1Click", "Asks for a .gif or .jpg name and saves the image cut into a grid of Image Count x Image Count pieces, one file each, numbered by row and column."},
    {"ImageCount1Click", "Asks how many pieces (2 to 10) the split saves cut the image into; the item's caption then shows the count."},
    // Options
    {"LineTolerance1Click", "Asks for the Line Straight tool's tolerance (5 to 50 pixels): how far a drag must move across the line before it turns; other answers give 5."},
    {"Polygon1Click", "When ticked, the Star tool draws regular polygons instead of stars for odd point counts (even counts always give polygons)."},
    {"Rounding1Click", "Asks for the corner size of the Round Rect tool (10 at start); an answer that is no number gives 10."},
    // Options > Blocks
    {"Blocks2Click", "Asks for the block count (2 to 50, 32 at start) that the Blocks brush, Block Pen, the pattern effects and Save Pattern use; other answers keep it."},
    {"BlockPen1Click", "Sets the pen width to the image width divided by the block count, so a line is as wide as one block."},
    // Options
    {"Shapes1Click", "Asks how many shapes (1 to 25) the Rectangle, Round Rect, Ellipse and Star tools draw, the extra ones nested inside the first; other answers give 1."},
    // Options > Spirals
    {"SpiralRight1Click", "Makes the Spiral tool wind clockwise around the press point (the start setting)."},
    {"SpiralLeft1Click", "Makes the Spiral tool wind anticlockwise around the press point."},
    {"Spirals1Click", "Makes the Spiral tool draw one turn around the press point."},
    {"Spirals2Click", "Makes the Spiral tool draw two turns around the press point."},
    {"Spirals3Click", "Makes the Spiral tool draw three turns around the press point (the start setting)."},
    {"SpiralsOther1Click", "Asks for the Spiral tool's number of turns, up to 50; an answer that is no number or out of range gives 3."},
    // Options > Spiralfactor
    {"SpiralFactor099Click", "Makes the Spiral tool shrink its radius to 0.99 of itself every 10 degrees: a loose spiral with wide turns (the start setting)."},
    {"SpiralFactor097Click", "Makes the Spiral tool shrink its radius to 0.97 of itself every 10 degrees: a tighter spiral."},
    {"SpiralFactor095Click", "Makes the Spiral tool shrink its radius to 0.95 of itself every 10 degrees: the tightest of the three spirals."},
    {"SpiralFactorOther1Click", "Asks for the Spiral tool's shrink factor per 10-degree step (0.1 up to, not including, 1); other answers give 0.99."},
    // Options > Starpoints
    {"StarPoints3Click", "Makes the Star tool draw triangles and the Symmetric brush paint 3 copies around the image's centre."},
    {"StarPoints4Click", "Makes the Star tool draw squares and the Symmetric brush paint 4 copies around the image's centre."},
    {"StarPoints5Click", "Makes the Star tool draw five-pointed stars (pentagons with Polygon ticked) and the Symmetric brush paint 5 copies around the centre."},
    {"StarPoints6Click", "Makes the Star tool draw hexagons and the Symmetric brush paint 6 copies around the image's centre."},
    {"StarPoints7Click", "Makes the Star tool draw seven-pointed stars (heptagons with Polygon ticked) and the Symmetric brush paint 7 copies around the centre."},
    {"StarPoints8Click", "Makes the Star tool draw octagons and the Symmetric brush paint 8 copies around the image's centre."},
    {"StarPoints9Click", "Makes the Star tool draw nine-pointed stars (nonagons with Polygon ticked) and the Symmetric brush paint 9 copies around the centre."},
    {"StarPoints10Click", "Makes the Star tool draw decagons and the Symmetric brush paint 10 copies around the image's centre."},
    {"StarPoints11Click", "Makes the Star tool draw eleven-pointed stars (11-sided polygons with Polygon ticked) and the Symmetric brush paint 11 copies around the centre."},
    {"StarPoints12Click", "Makes the Star tool draw 12-sided polygons and the Symmetric brush paint 12 copies around the image's centre."},
    // Options > SpiroGraph
    {"SpiroTurns1Click", "Asks how many turns the SpiroGraph tool draws (1 to 100, 40 at start); text that is no number keeps it, a number out of range gives 20."},
    // File
    {"Exit1Click", "Closes the program without asking to save the image; the window's place, the last files opened and changed patterns are kept for the next start."},
    // Help
    {"Contents1Click", "Opens the help window with the program's guide, read from README.md in the program's data folder; a missing file gives a message."},
    // View
    {"Script1Click", "Opens the script window, where JavaScript scripts that drive the editor through the gfx and app objects are written and run."},
    // Help
    {"About1Click", "Shows a message with the program's name and version."},
    // File
    {"ImportSVG1Click", "Asks for an SVG file and draws it straight onto the image at its own coordinates; a drawing too large to finish stops with a message, keeping what it drew."},
    // Edit
    {"CopytoClipboard1Click", "Puts a copy of the whole image on the clipboard."},
    {"PastefromClipboard1Click", "Replaces the image with the picture on the clipboard, taking its size; nothing happens when the clipboard holds no picture."},
    {"PasteStretchfromClipboard1Click", "Stretches the clipboard's picture over the whole image, which keeps its size; nothing happens when the clipboard holds no picture."},
    // Image > Resize
    {"Stretch1Click", "Asks for a new height and width and resamples the picture smoothly to that size."},
    {"Canvas1Click", "Asks for a new height and width and cuts or extends the image at the right and bottom, new area white; the picture is not scaled."},
    // Image > Resize > Default
    {"ResizeDefault1Click", "Resamples the picture smoothly to 256 x 256 pixels, whatever its proportions."},
    {"Stretch2Click", "Stretches the picture to 256 x 256 pixels by repeating or dropping pixels, without smoothing."},
    {"ClearDefault1Click", "Cuts or extends the image to 256 x 256 pixels, new area white; the picture is not scaled."},
    // Image > Resize > Smart
    {"Smart32x321Click", "Resizes the picture smoothly to fit a 32 x 32 square, keeping its proportions; the rest of the square is white."},
    {"Height1Click", "Asks for a height and resizes the picture smoothly to it, the width following its proportions."},
    {"Width1Click", "Asks for a width and resizes the picture smoothly to it, the height following its proportions."},
    {"Square4Click", "Asks for a size and fits the picture smoothly into a square of that size, keeping its proportions; the rest of the square is white."},
    // Image
    {"Deselect1Click", "Hides the range's dotted frame and disables the Range menu; the range rectangle itself is kept."},
    // Range
    {"SelectAll2Click", "Makes the whole image the range and enables the Range menu; the shortcut works even while that menu is disabled."},
    {"Erase1Click", "Fills the range with the brush colour."},
    {"Invert2Click", "Inverts the colours of the range: each channel becomes 255 minus its value."},
    // Range > Copy Transparent
    {"Color5Click", "Opens a colour dialog for the colour that the transparent copy tool leaves out of its copies (white at start)."},
    // Range > Float
    {"Float1Click", "Floats the range: a copy of it lies over the image, to be dragged and then painted, glued or combined through its popup menu; the image does not change."},
    {"FloatTight1Click", "Shrinks the range to the pixels whose colour differs from its top-left pixel, then floats it over the image."},
    {"FloatTight241Click", "Shrinks the range as Float Tight does, widens it to at least 24 x 24 pixels around its middle, floats it and gives the floating picture 16 colours."},
    // Edit
    {"CopyRange1Click", "Puts a copy of the range on the clipboard."},
    {"PasteFloating1Click", "Makes the picture on the clipboard the floating range, lying over the image near its top-left corner; nothing happens without a picture."},
    // Image > Resize
    {"Crop1Click", "Cuts the image down to the range; the range then covers the whole image."},
    // Gadgets > Image
    {"FloatImg1Click", "Shows or hides the floating range over the image; it can be shown only after a range was floated or pasted as floating."},
    // Image > Zoom
    {"ZoomIn1Click", "Chooses a zoom tool with a 50-pixel radius: drag to magnify the square around the pointer over the whole image; on release the freehand tool with a 2-pixel pen is chosen to retouch it."},
    {"ZoomOut1Click", "Shrinks the magnified, retouched picture of Zoom In back into the square it came from, the rest of the image as before the zoom."},
    // Gadgets > Labels
    {"Gadlab1Click", "Shows or hides the first text label gadget (\"Text A\") over the image; its popup menu sets its text and font and paints it into the image."},
    {"Gadlab2Click", "Shows or hides the second text label gadget (\"Text B\") over the image; its popup menu sets its text and font and paints it into the image."},
    {"Gadlab3Click", "Shows or hides the third text label gadget (\"Text C\") over the image; its popup menu sets its text and font and paints it into the image."},
    // Gadgets > GradText
    {"GradText11Click", "Shows or hides the first gradient-text gadget, a caption filled with a colour gradient lying over the image; its popup menu edits it and paints it in."},
    {"GradText21Click", "Shows or hides the second gradient-text gadget, a caption filled with a colour gradient lying over the image; its popup menu edits it and paints it in."},
    {"GradText31Click", "Shows or hides the third gradient-text gadget, a caption filled with a colour gradient lying over the image; its popup menu edits it and paints it in."},
    // Gadgets > Shapes
    {"GadShape11Click", "Shows or hides the first shape gadget, a figure with fill, outline and shadow that you move and size with the mouse; its popup menu sets it and paints it in."},
    {"GadShape21Click", "Shows or hides the second shape gadget, a figure with fill, outline and shadow that you move and size with the mouse; its popup menu sets it and paints it in."},
    {"GadShape31Click", "Shows or hides the third shape gadget, a figure with fill, outline and shadow that you move and size with the mouse; its popup menu sets it and paints it in."},
    // Gadgets > Smarts
    {"GadSmart11Click", "Shows or hides the first smart shape gadget, a figure with a caption set through the shape controller's menu, which also paints it into the image."},
    {"GadSmart21Click", "Shows or hides the second smart shape gadget, a figure with a caption set through the shape controller's menu, which also paints it into the image."},
    // File
    {"OpenPattern1Click", "Asks for a picture file and stretches it over the whole image, which keeps its size."},
    {"SavePattern1Click", "Asks for a file name and saves the image shrunk to block count x block count pixels in 16 colours as a BMP file (the extension becomes .bmp)."},
    // Image > Blur
    {"GaussianBlur1Click", "Blurs the whole image strongly in five passes; each pass replaces every pixel with the average of the four pixels 3 rows and 3 columns away diagonally."},
    {"NormalBlur1Click", "Blurs the whole image: each pixel becomes the average of the 16 pixels on the rim of its 5 x 5 neighbourhood."},
    // Image > Effects
    {"AntiAlias1Click", "Softens the whole image lightly: each pixel but those of the outer rows and columns becomes the average of its four neighbours."},
    // Image > Quick
    {"EffectsPanel1Click", "Opens the effects dialog: pick one of 57 effects from a tree, tune it with sliders and see it in a preview window, whose Use button puts it on the image."},
    // Image > Move
    {"ByteShiftLeft1Click", "Rolls every row one pixel to the left; the leftmost column comes back at the right."},
    {"ByteShiftRight1Click", "Rolls every row one pixel to the right; the rightmost column comes back at the left."},
    {"ShiftUp1Click", "Rolls the image one row up; the top row comes back at the bottom."},
    {"ShiftDown1Click", "Rolls the image one row down; the bottom row comes back at the top."},
    // Image > Flip
    {"Horizontal4Click", "Flips the whole image left to right, as seen in a mirror."},
    {"Vertical5Click", "Turns the whole image upside down by reversing the order of its rows."},
    // Image > Mirror
    {"Down1Click", "Replaces the bottom half of the image with a mirror image of the top half."},
    {"Up1Click", "Replaces the top half of the image with a mirror image of the bottom half."},
    {"Left2Click", "Replaces the left half of the image with a mirror image of the right half."},
    {"Right2Click", "Replaces the right half of the image with a mirror image of the left half."},
    {"QuadTopLeft1Click", "Mirrors the top-left quarter of the image into the other three quarters."},
    {"Wedge1Click", "Mirrors the left wedge of a square image, between its two diagonals, onto the right side; an image that is not square gives a message."},
    // Image > Colors
    {"RollColors1Click", "Rolls the colour channels of every pixel: red takes the blue value, green the red value and blue the green value."},
    {"SwapRG1Click", "Exchanges the blue and green channels of every pixel."},
    {"SwapGB1Click", "Exchanges the green and red channels of every pixel."},
    {"SwapRB1Click", "Exchanges the red and blue channels of every pixel."},
    // Image > Shadow
    {"Extrude1Click", "Casts a shadow to the upper left: each pixel darkens to the pixel 4 rows down and 4 columns right when that one is darker."},
    {"UpRight1Click", "Casts a shadow to the upper right: each pixel darkens to the pixel 4 rows down and 4 columns left when that one is darker."},
    {"DownLeft1Click", "Casts a shadow to the lower left: each pixel darkens to the pixel 4 rows up and 4 columns right when that one is darker."},
    {"DownRight1Click", "Casts a shadow to the lower right: each pixel darkens to the pixel 4 rows up and 4 columns left when that one is darker."},
    // Image > Pixelize
    {"Square1Click", "Turns the image into blocks of about 2 x 2 pixels, each of one colour taken from the picture."},
    {"N33Click", "Turns the image into blocks of about 3 x 3 pixels, each of one colour taken from the picture."},
    {"N43Click", "Turns the image into blocks of about 4 x 4 pixels, each of one colour taken from the picture."},
    {"N52Click", "Turns the image into blocks of about 5 x 5 pixels, each of one colour taken from the picture."},
    {"N102Click", "Turns the image into blocks of about 10 x 10 pixels, each of one colour taken from the picture."},
    {"N151Click", "Turns the image into blocks of about 15 x 15 pixels, each of one colour taken from the picture."},
    {"N201Click", "Turns the image into blocks of about 20 x 20 pixels, each of one colour taken from the picture."},
    // Image > Effects
    {"Grayscale1Click", "Turns the image into shades of grey, weighting blue 0.30, green 0.59 and red 0.11."},
    {"Spray2Click", "Scatters the pixels: each takes the colour of a random pixel up to about 30 pixels away, for a sprayed, grainy look."},
    {"Checkerboard1Click", "Paints a checkerboard of block count x block count cells in the colour panel's first and second colours over the image."},
    {"Darts1Click", "Paints nested ellipses from the image's edges to its centre, alternately in the colour panel's second and first colours; the block count sets the ring width."},
    {"Rectangles1Click", "Paints nested rectangles from the image's edges to its centre, alternately in the colour panel's second and first colours; the block count sets their width."},
    {"RoundRectangles1Click", "Paints nested rounded rectangles from the image's edges to its centre, alternately in the colour panel's second and first colours; the block count sets their width."},
    // Image > Effects > Bars
    {"Horizontal7Click", "Paints block count horizontal bars down the image, alternately in the colour panel's second and first colours."},
    {"Vertical8Click", "Paints block count vertical bars across the image, alternately in the colour panel's second and first colours."},
    // Image
    {"Invert1Click", "Turns the image into its negative: every colour channel becomes 255 minus its value."},
    // Image > Whirl
    {"Whirl1Click", "Twists the image about its centre: the middle turns a quarter turn, the turn shrinking outwards to none at half the image width; corners brought in from outside turn white."},
    {"WhirlOut1Click", "Twists the image about its centre: no turn in the middle, growing outwards to a quarter turn at half the image width; corners brought in from outside turn white."},
    {"WhirlRight1Click", "Twists the middle of the image: the turn grows from none at the centre to a quarter turn at a quarter of the width; everything further out turns a quarter turn."},
    {"DoubleWhirl1Click", "Twists the image two ways: the centre turns a quarter turn one way, less outwards to none at a quarter of the width, then more the other way."},
    {"WirlWave101Click", "Twists the image as Whirl Out does, with a saw-tooth of up to 9 degrees added to the turn, giving fine wavy rings about the centre."},
    {"WirlWave201Click", "Twists the image as Whirl Out does, with a saw-tooth of up to 19 degrees added to the turn, giving wider wavy rings about the centre."},
    {"Ripple101Click", "Ripples the image in fine rings about its centre: each ring turns by 0 to 9 degrees in a repeating saw-tooth."},
    {"Ripple201Click", "Ripples the image in wider rings about its centre: each ring turns by 0 to 19 degrees in a repeating saw-tooth."},
    {"WhirlRevert1Click", "Twists the image in rings half the image width wide: within each the turn runs from a quarter turn at its inner edge down to almost none."},
    {"WhirlQuickRevert1Click", "Twists the image in rings a quarter of the image width wide: within each the turn runs from a quarter turn down to about an eighth."},
    {"WhirlBand251Click", "Twists the image in narrow rings about its centre: within each the turn runs from a quarter turn down by 24 degrees, then starts again."},
    {"WhirlRevert2Click", "Twists the image by between a quarter and an eighth turn, zigzagging back and forth in rings a quarter of the image width wide."},
    // Image > Resize > Magnify
    {"N21Click", "Doubles the image's width and height by repeating pixels; nothing happens when the result would be wider than 256 pixels."},
    {"N42Click", "Makes the image 4 times as wide and high by repeating pixels; nothing happens when the result would be wider than 256 pixels."},
    {"N82Click", "Makes the image 8 times as wide and high by repeating pixels; nothing happens when the result would be wider than 256 pixels."},
    // Image > Resize > Reduce
    {"x21Click", "Halves the image's width and height by dropping pixels; nothing happens when the result would be narrower than 16 pixels."},
    {"x41Click", "Makes the image a quarter as wide and high by dropping pixels; nothing happens when the result would be narrower than 16 pixels."},
    {"x81Click", "Makes the image an eighth as wide and high by dropping pixels; nothing happens when the result would be narrower than 16 pixels."},
    // Range > Transition
    {"StartColor1Click", "Opens a colour dialog for the colour the transitions start with."},
    {"EndColor1Click", "Opens a colour dialog for the colour the transitions run towards; the last band stops one step short of it."},
    {"Bands1Click", "Asks for the number of colour bands the transitions draw (8 to 40); other numbers keep it, text that is no number gives 20."},
    {"Xstep1Click", "Asks for a limit (0 to 25 pixels) on how far each band of the Conical, Elliptical and Rounded transitions steps in from left and right; 0 sets no limit."},
    {"Ystep1Click", "Asks for a limit (0 to 25 pixels) on how far each band of the Conical, Elliptical and Rounded transitions steps in from top and bottom; 0 sets no limit."},
    {"Fluid1Click", "Fills the range with a colour ramp from the start to the end colour in vertical bands running left to right."},
    {"Vertical2Click", "Fills the range with a colour ramp from the start to the end colour in horizontal bands running top to bottom."},
    {"Conical1Click", "Fills the range with nested rectangles closing in on its centre, coloured from the start colour at the edge towards the end colour in the middle."},
    {"Elliptical1Click", "Fills the range with nested ellipses closing in on its centre, coloured from the start colour outside towards the end colour in the middle."},
    {"Rounded1Click", "Fills the range with nested rounded rectangles closing in on its centre, coloured from the start colour outside towards the end colour in the middle."},
    // Range > Mask
    {"Squares1Click", "Lays a 16 x 16 checkerboard over the range: every other cell turns white, the image stays in the rest."},
    {"Ovals1Click", "Turns everything in the range outside the ellipse that fills it white."},
    {"Diamonds1Click", "Turns everything in the range outside the diamond that touches the middles of its sides white."},
    {"Octagon1Click", "Turns everything in the range outside a regular octagon, sized from the range's width, white."},
    {"UserMask1Click", "Stretches the user mask over the range: where the mask is black the range turns white, where it is white the image stays."},
    // Image > Mask
    {"MaskfromImage1Click", "Makes a copy of the image the user mask, which the range's User Mask command stretches over the range."},
    {"MaskfromFile1Click", "Asks for a picture file and makes it the user mask, which the range's User Mask command stretches over the range; a file that cannot be read keeps the old mask."},
    {"Brush1Click", "Turns the image into a black-and-white mask: pixels of the brush colour become white, all others black."},
    // Range > Logic > And
    {"Red2Click", "Keeps only the red channel of the range's pixels; green and blue become 0."},
    {"Blue2Click", "Keeps only the blue channel of the range's pixels; red and green become 0."},
    {"Green2Click", "ANDs the range's pixels with dark green (0, 128, 0): red and blue become 0 and green keeps only its top bit, so it is 0 or 128."},
    {"User1Click", "Opens a colour dialog, starting at the brush colour, and ANDs every pixel of the range with the chosen colour, bit by bit."},
    // Range > Logic > Or
    {"Red3Click", "Inverts the colours of the range and then turns their red channel full."},
    {"Blue3Click", "Inverts the colours of the range and then turns their blue channel full."},
    {"Green3Click", "Inverts the colours of the range and then ORs them with dark green (0, 128, 0), so green is at least 128."},
    {"User2Click", "Opens a colour dialog, starting at the brush colour, then inverts the range's colours and ORs them with the chosen colour, bit by bit."},
    // Range > Logic > Xor
    {"Red4Click", "Inverts the red channel of the range's pixels; green and blue stay."},
    {"Blue4Click", "Inverts the blue channel of the range's pixels; red and green stay."},
    {"Green4Click", "XORs the range's pixels with dark green (0, 128, 0): green moves by 128, red and blue stay."},
    {"User3Click", "Opens a colour dialog, starting at the brush colour, and XORs every pixel of the range with the chosen colour, bit by bit."},
    // Range > Square
    {"toHeight1Click", "Makes the range square by giving it a height equal to its width; the pixels do not change."},
    {"toWidth1Click", "Makes the range square by giving it a width equal to its height; the pixels do not change."},
    // Range > Whirl
    {"WhirlIn1Click", "Twists the range about its centre: the middle turns a quarter turn, the turn shrinking outwards; corners brought in from outside turn white."},
    {"WhirlOut2Click", "Twists the range about its centre: no turn in the middle, growing outwards to a quarter turn; corners brought in from outside turn white."},
    {"WhirlCenter1Click", "Twists the middle of the range, the turn growing from none at its centre to a quarter turn at a quarter of its width and staying so outside."},
    {"WhirlDouble1Click", "Twists the range two ways: its centre turns a quarter turn one way, less outwards to none, then more the other way."},
    // Range
    {"Magnify1Click", "Enlarges the middle of the range (half its width and height) to fill the whole range, passing through a 50 x 50 picture."},
    // Range > Tile
    {"Tile1Click", "Covers the whole image with copies of the range laid as tiles in rows from the top-left corner."},
    {"Random1Click", "Lays copies of the range over the image in staircases running down to the right from the left edge."},
    // Range > Border
    {"All1Click", "Lays copies of the range along all four edges of the image."},
    {"Horizontal2Click", "Lays copies of the range along the top and bottom edges of the image."},
    {"Vertical3Click", "Lays copies of the range down the left and right edges of the image."},
    // Range
    {"Mirror1Click", "Doubles the range downwards, within the image, and fills the new lower half with an upside-down mirror of the range."},
    {"Mozaic1Click", "Stretches the range over the whole image by repeating pixels, without smoothing."},
    {"Reduce2Click", "Shrinks the whole image into the range by dropping pixels; the image outside the range stays."},
    // Range > Split
    {"SetOffset1Click", "Asks for the split offset (1 to 50 pixels) by which the range splits move half of the range; text that is no number gives 20."},
    {"Vertical4Click", "Splits the range across its middle: the lower half moves down by the split offset and the gap it leaves turns white."},
    {"Horizontal3Click", "Splits the range down its middle: the right half moves right by the split offset and the gap it leaves turns white."},
    // Image > Projection
    {"Globe2Click", "Bends the image like a globe: pixels within half the width of the centre are pulled towards it; pixels not reached turn white unless Retain Borders is ticked."},
    {"CylinderHorizontal1Click", "Bends the image round a horizontal cylinder: rows are pulled towards the middle row; rows not reached turn white unless Retain Borders is ticked."},
    {"CylinderVertical1Click", "Bends the image round a vertical cylinder: columns are pulled towards the middle column; columns not reached turn white unless Retain Borders is ticked."},
    {"Factor1Click", "Asks for the projection factor (0.1 to 1, 0.75 at start) that sets how strongly the globe and cylinder projections bend; other answers keep it."},
    {"RetainBorders1Click", "When ticked, the parts of the image that a projection does not reach keep the old picture instead of turning white."},
    {"Sinus1Click", "Ticked (the start), the projections follow the sine of the distance, so the middle stays and the edges move most; unticked, the cosine."},
    // Image > Trace
    {"Moire1Click", "Marks the edges between differently coloured areas of the image with pixels in the trace grey (Color Byte, black at start)."},
    {"Trace51Click", "Traces the image five times in a row, each time on the result of the one before, building up the outlines."},
    {"TraceRange1Click", "Marks the edges between differently coloured areas inside the range with pixels in the trace grey."},
    {"ColorByte1Click", "Asks for the grey (0 black to 255 white) that the traces mark edges with; other answers keep it."},
    {"TraceIntensityClick", "Asks for the trace intensity (1 to 15): 1 sweeps the image forwards only, 2 and more also backwards, marking more edge pixels."},
    // Image > Clip
    {"Ellipse4Click", "Turns everything outside the ellipse that fills the image white."},
    {"Diamond3Click", "Turns everything outside the diamond that touches the middles of the image's sides white."},
    // Image > Position
    {"TopLeft1Click", "Places the image at the top-left corner of the window's image area."},
    {"TopCenter1Click", "Places the image at the top of the window's image area, centred across it when it is narrower."},
    {"Center2Click", "Centres the image in the window's image area, in each direction in which it fits."},
    // Image > Pixel Format
    {"N4bit1Click", "Converts the image to 16 colours (4 bits a pixel); commands that change pixels turn it back to 24 bit."},
    {"N8bit1Click", "Converts the image to 256 palette colours (8 bits a pixel); commands that change pixels turn it back to 24 bit."},
    {"N16bit1Click", "Converts the image to 16 bits a pixel, fewer shades per channel; commands that change pixels turn it back to 24 bit."},
    {"N24bit1Click", "Converts the image to full 24-bit colour, 8 bits for each of red, green and blue."},
    // Image > Icon
    {"Preview1Click", "Shows the image, fitted smoothly into 32 x 32 pixels, as the program window's icon."},
    {"Savewith16Colors1Click", "Asks for a file name and saves the image, fitted smoothly into 32 x 32 pixels, as an icon file with 16 colours."},
    {"Savewith256Colors1Click", "Asks for a file name and saves the image, fitted smoothly into 32 x 32 pixels, as an icon file with 256 colours."},
    // Options > Icons
    {"icoStretchClick", "Ticks or clears the icon stretch option; the icon commands always fit the picture smoothly, so the tick changes nothing at present."},
    // Image > Quick
    {"QuickJPEG1Click", "Opens the JPEG preview: the image as it comes back from JPEG compression at a quality you choose, with the file size; it saves the JPEG or makes the preview the image."},
    {"PNGTransparency1Click", "Opens the PNG transparency window, which saves the image as a PNG with one alpha level for all pixels or with an alpha taken from the first smart shape gadget."},
    // Image > Frames
    {"Set1Click", "Asks for the number of frames (1 to 50): the equal vertical strips the image is divided into for the frame commands."},
    {"Go1Click", "Asks for a frame number, makes it the current frame and marks its left and right edges with two grey markers."},
    {"Hide1Click", "Hides the two frame markers; the current frame stays chosen."},
    {"Clip1Click", "Makes the current frame, chosen with Go, the range; nothing happens before a Go."},
    {"PasteClip1Click", "Copies the range onto the current frame, stretched to its size, with the image's copy mode; nothing happens before a Go."},
    {"SaveAsBMPs1Click", "Asks for a file name and saves every frame as its own 24-bit BMP file, named with the base name and the frame number (base1.bmp, base2.bmp, ...)."},
    // Image > Quick
    {"Filter2Click", "Opens the user filters window: pick a row filter per colour channel or type a 5 x 5 matrix, see the result in the preview window and use it on the image."},
    {"SetUser1Click", "Opens the quick backdrops window: patterns from a formula per colour channel, offsets and a factor, rendered at the image's size into the preview, whose Use puts one on the image."},
    {"QuickSplit1Click", "Opens the colour planes window: the image taken apart into grey, red, green, blue, hue, saturation and value planes; Use makes the shown plane the image."},
    {"QuickTexture1Click", "Opens the texture generator: a tiled, grainy texture in one colour, previewed at the image's size; Use paints it over the whole image."},
    {"QuickGIF1Click", "Opens the GIF optimizer: the image reduced to at most 256 colours with the palette and dithering you choose, shown with its GIF size, and saved as a GIF file."},
    {"QuickBumper1Click", "Opens the bump editor for bitmaps up to 50 x 50 pixels, drawn in a magnified view; a bitmap comes from a BMP file or the range and goes to a file or the image."},
    // Range > Assign To
    {"Bumper1Click", "Copies the range, at most 50 x 50 pixels, into the bump editor and opens it; a larger range only gives a message."},
    // Image > Quick
    {"QuickArtist1Click", "Opens the artist window: a colour plot of a mathematical function that you zoom into with the mouse; Use paints the whole plot, title included, as the image."},
    // File
    {"Print1Click", "Opens the print preview: the image on a miniature page at a print scale you double or halve, and the button that prints it; an empty image opens nothing."},
    // File > Capture
    {"Screen1Click", "Hides the program's windows, grabs the whole screen and makes it the image; a failed grab keeps the image."},
    {"ScreenTop1Click", "Hides the program's windows, grabs the top fifth of the screen and makes it the image; a failed grab keeps the image."},
    {"Area1Click", "Hides the program's windows and grabs the screen; the area you then drag on a still picture of it becomes the image. Cancel or a failed grab keeps the image."},
    // Image > Quick
    {"QuickButton1Click", "Opens the button maker: a button picture with bevel colours, caption, font and shadow, redrawn at every change; it can be saved, copied or loaded into an image gadget."},
    // Range > Assign To
    {"QuickButton2Click", "Gives the button maker a copy of the range as its backdrop picture, used when its backdrop option is ticked; the window is not opened."},
    // Gadgets > Image
    {"GadImg1Click", "Shows or hides the first image gadget, a picture over the image that its popup menu loads from a file, the range or the image and paints or combines into the image."},
    {"GadImg2Click", "Shows or hides the second image gadget, a picture over the image that its popup menu loads from a file, the range or the image and paints or combines into the image."},
    {"GadImg3Click", "Shows or hides the third image gadget, a picture over the image that its popup menu loads from a file, the range or the image and paints or combines into the image."},
    // Gadgets > Buttons
    {"Button11Click", "Shows or hides button gadget number 1, a captioned button over the image that you move and size with the mouse; its popup menu paints it in as a rectangle, rounded or oval button."},
    {"Button21Click", "Shows or hides button gadget number 2, a captioned button over the image that you move and size with the mouse; its popup menu paints it in as a rectangle, rounded or oval button."},
    {"Button31Click", "Shows or hides button gadget number 3, a captioned button over the image that you move and size with the mouse; its popup menu paints it in as a rectangle, rounded or oval button."},
    {"Button41Click", "Shows or hides button gadget number 4, a captioned button over the image that you move and size with the mouse; its popup menu paints it in as a rectangle, rounded or oval button."},
    {"Button51Click", "Shows or hides button gadget number 5, a captioned button over the image that you move and size with the mouse; its popup menu paints it in as a rectangle, rounded or oval button."},
    {"Button61Click", "Shows or hides button gadget number 6, a captioned button over the image that you move and size with the mouse; its popup menu paints it in as a rectangle, rounded or oval button."},
    {"Button71Click", "Shows or hides button gadget number 7, a captioned button over the image that you move and size with the mouse; its popup menu paints it in as a rectangle, rounded or oval button."},
    {"Button81Click", "Shows or hides button gadget number 8, a captioned button over the image that you move and size with the mouse; its popup menu paints it in as a rectangle, rounded or oval button."},
    // Gadgets
    {"Ruler2Click", "Shows or hides the ruler, a 208 x 7 pixel bar over the image that you drag to measure and align; the status bar shows its position."},
};

}  // namespace

// Hands out a read-only view of the whole table, its length taken from the array's own size. The
// view needs no copying and does not dangle, because the table has static storage. Every call
// returns a view over the same entries, in the order they are written above.
std::span<const TCommandHelpLine> MenuBarHelpLines() { return kLines; }

}  // namespace kroma
