// Help lines of the tool bar: its buttons (@toolbar) and drop-down menus (@shapes, @linewidth, @brushstyle, @penmodes, @copymodes, @effects, @floodrange, @patpopup, @kelShapeController1).
#include "editor/help/HelpLines.h"

namespace kroma {
namespace {

// Each entry pairs a handler name, as the first string, with the help text shown for that command,
// as the second. The entries are grouped by button or drop-down, not sorted by name, so adding one
// means placing it under its menu's comment. Being constexpr, every entry must be a compile-time
// constant, which needs TCommandHelpLine to be a literal type that two string literals can
// brace-initialise. The unnamed namespace gives the table internal linkage, so other files reach
// it only through ToolBarHelpLines.
constexpr TCommandHelpLine kLines[] = {
    // Copy Selection button (@toolbar) and the two paste modes of its drop-down (@copymodes).
    {"selectcopyClick", "Chooses the paste tool set in this button's drop-down (Paste or Paste Mask): each click on the image stamps the range there, its top-left corner at the pointer."},
    {"Paste1Click", "Sets the Copy Selection tool to paste the range as it is, combined with the image by the copy mode; a click stamps one copy, a drag with Shift held leaves a trail of copies."},
    {"Mask2Click", "Sets the Copy Selection tool to paste the range as a mask: its pixels of the colour panel's second colour come out white, all others black, combined by the copy mode."},

    // Shapes drop-down, Lines submenu (@shapes/Lines).
    {"Line1Click", "Drag to draw a straight line in the pen colour and width from the press point to the release point; a rubber band shows it while you drag."},
    {"LineStraight1Click", "Drag to draw a freehand stroke locked to horizontal or vertical; it turns to the other axis when one move goes further across than Options > Line Tolerance."},
    {"Freehand1Click", "Drag to draw a freehand stroke in the pen colour and width along the path of the pointer."},
    {"Bezier1Click", "Drag from the start to the end point, then drag the first control point, then the second; the curve is drawn in the pen colour after the third drag."},
    {"Arc1Click", "Drag the bounding box of an ellipse, then click where the arc starts and where it ends: the pen draws the ellipse's part counter-clockwise between those two directions."},
    {"Spiral1Click", "Drag out from the centre: the release draws a spiral from the release point winding in around the press point; Options > Spirals sets its turns and direction, Spiralfactor how fast it closes."},
    {"SpiroGraph1Click", "On a square image, drag: the press point's distance from the image centre sizes the fixed circle, the drag's length the rolling one; the release draws the spirograph in the pen colour."},
    {"PolyLine1Click", "Click each corner in turn (or drag a side) to draw connected straight lines in the pen colour; a right click ends the line."},
    {"PolyBezier1Click", "Press for each segment of a chain of S-curves that follows the pointer; hold Ctrl or Shift while moving to fix the first or second control point there; Alt+right click ends."},

    // Shapes drop-down, 2D Shapes submenu (@shapes/2D Shapes).
    {"Rectangle1Click", "Drag to draw a rectangle outlined with the pen and filled with the brush (not while the brush is clear); Options > Shapes nests smaller copies inside it."},
    {"RoundRect1Click", "Drag to draw a rectangle with rounded corners (sized by Options > Rounding), outlined with the pen and filled with the brush; Options > Shapes nests smaller copies inside."},
    {"Ellipse1Click", "Drag the bounding box to draw an ellipse outlined with the pen and filled with the brush; Options > Shapes nests smaller copies inside it."},
    {"Chord1Click", "Drag the bounding box of an ellipse, then click the start and the end point: draws the part of the ellipse cut off by the line between them, outlined with the pen, filled with the brush."},
    {"Pie1Click", "Drag the bounding box of an ellipse, then click the start and the end point: draws the pie slice between those directions, counter-clockwise, outlined with the pen, filled with the brush."},
    {"SkewRectangle1Click", "Drag the first side, then drag to place the third corner: draws the outline of the parallelogram they make in the pen colour."},
    {"Triangle1Click", "Drag the first side, then drag to place the third corner: draws the triangle's outline in the pen colour."},
    {"Star1Click", "Drag from the centre to a tip: draws a star of Options > Starpoints points filled with the brush (a regular polygon for an even count or with Options > Polygon); Options > Shapes nests smaller ones."},
    {"Polygon2Click", "Click each corner in turn (or drag a side); a right click closes the polygon, outlined with the pen and filled with the brush."},
    {"Maze1Click", "Drag a rectangle: draws it with ten quadrilaterals inside whose corners slide along its sides, a twisted string-art pattern in the pen colour."},
    {"Bar1Click", "Drag down: fills a band across the whole image width, from the press row to the release row, with the brush; within 10 pixels of the top or bottom edge it reaches that edge."},
    {"Border1Click", "Drag down and to the right: fills bands along all four image edges with the brush, as thick as the drag is high (top and bottom) and wide (left and right)."},

    // Floodfill button (@toolbar).
    {"Floodfill1Click", "Click to fill the connected area of the colour under the pointer with the brush; with Alt held, it fills everything around the point up to a border of the pen colour."},

    // Shapes drop-down, 2D Shapes submenu: Column (@shapes/2D Shapes).
    {"Column1Click", "Drag a rectangle: each of its rows becomes a colour ramp from the image's colour at its left edge in the rectangle's top row to the colour at the rectangle's bottom-right corner."},

    // Shapes drop-down, 3D Shapes submenu (@shapes/3D Shapes).
    {"Cube1Click", "Drag the front face, then drag again to give the depth: draws a wire-frame box in the pen colour whose depth edges follow the second drag."},
    {"Globe1Click", "Drag the bounding box: draws an ellipse crossed by ten meridians and ten parallels (narrower and flatter ellipses inside it) in the pen colour."},
    {"Cone1Click", "Drag from top to bottom: draws a cone of lines symmetric about the image's middle column; the press and the release set the height and half-width of its top and its bottom."},

    // Shapes drop-down, Ornaments submenu: shaded figures, wave lines, deco tools (@shapes/Ornaments).
    {"InterpolatedRect1Click", "Drag a rectangle lying wholly inside the image: its pixels are shaded smoothly between the colours already at its four corners."},
    {"Sphere1Click", "Drag the bounding box: paints a filled ellipse shaded row by row from the pen colour on the left to the brush colour on the right; with Alt, the colours under the press and release points."},
    {"MultiSphere1Click", "Drag a rectangle: paints a row of touching spheres along its longer side, shaded from the pen to the brush colour (with Alt, the colours under the press and release points)."},
    {"DropletSphere1Click", "Drag a rectangle: paints a row of spheres along its longer side at 80 percent of their slots, so gaps show, shaded from the pen to the brush colour (with Alt, the colours under press and release)."},
    {"WaveSphere1Click", "Drag a rectangle: paints a row of spheres along its longer side, large at both ends and small in the middle, shaded from the pen to the brush colour (with Alt, the colours under press and release)."},
    {"RisingWaveSphere1Click", "Drag a rectangle: paints a row of spheres along its longer side, small at both ends and large in the middle, shaded from the pen to the brush colour (with Alt, the colours under press and release)."},
    {"WaveLine1Click", "Drag to draw a freehand line whose width pulses from 1 to 19 pixels and back while the button is held; the pen width is 1 afterwards."},
    {"ColorWaveLine1Click", "Drag to draw a freehand line whose width pulses from 1 to 19 pixels and back, turning to the brush colour at its widest and to the pen colour at its narrowest; the pen width is 1 afterwards."},
    {"BorderWaveLine1Click", "Drag to draw a freehand line pulsing from 1 to 19 pixels wide together with a copy mirrored through the image's centre; the pen width is 1 afterwards."},
    {"FastWaveLine1Click", "Drag to draw a freehand line whose width pulses quickly from 1 to 4 pixels and back; the pen width is 1 afterwards."},
    {"DecoLine1Click", "Drag to draw a stroke in the pen colour, then mask a band twice as wide with the pen's inverse: the stroke turns black and its edges lose the pen's colour (a red pen leaves cyan on white)."},
    {"DecoSphere1Click", "Hold the button: every 300 ms a sphere shaded from the pen to the brush colour, its radius the pen width, is stamped at the pointer."},
    {"DecoFastSphere1Click", "Hold the button: every 100 ms a sphere shaded from the pen to the brush colour, its radius the pen width, is stamped at the pointer."},
    {"DecoSpeedSphere1Click", "Hold the button: every 15 ms a sphere shaded from the pen to the brush colour, its radius the pen width, is stamped at the pointer, so a drag leaves a dense trail."},
    {"DecoBar1Click", "Drag a line: the release draws a bar at least 30 pixels wide as a stack of ever narrower lines, shaded from the brush colour at its edges towards the pen colour along its middle."},
    {"DecoOval1Click", "Drag the bounding box: draws an ellipse whose ring, at least 30 pixels wide, is shaded from the brush colour at its edges towards the pen colour along its middle; the brush is left clear."},

    // Pick Brush button (@toolbar).
    {"ToolButton5Click", "Click on the image to make the colour under the pointer the brush colour (with Alt, the mix of the pixels 5 to its left and right); the tool then ends."},

    // Shapes drop-down, Color Brushes submenu (@shapes/Color Brushes).
    {"Blue1Click", "Drag to keep only the blue channel of the pixels in a circle around the pointer (radius the pen width, at least 5): their red and green become 0."},
    {"Green1Click", "Drag to keep only the green channel of the pixels in a circle around the pointer (radius the pen width, at least 5): their red and blue become 0."},
    {"Red1Click", "Drag to keep only the red channel of the pixels in a circle around the pointer (radius the pen width, at least 5): their green and blue become 0."},
    {"NotBlue1Click", "Drag to remove the blue channel from the pixels in a circle around the pointer (radius the pen width, at least 5), keeping their red and green."},
    {"NotGreen1Click", "Drag to remove the green channel from the pixels in a circle around the pointer (radius the pen width, at least 5), keeping their red and blue."},
    {"NotRed1Click", "Drag to remove the red channel from the pixels in a circle around the pointer (radius the pen width, at least 5), keeping their green and blue."},
    {"N50Blue1Click", "Drag to lower the blue channel by a tenth at each step in a circle around the pointer (radius the pen width, at least 5); going over an area again lowers it further."},
    {"N50Green1Click", "Drag to lower the green channel by a tenth at each step in a circle around the pointer (radius the pen width, at least 5); going over an area again lowers it further."},
    {"N50Red1Click", "Drag to lower the red channel by a tenth at each step in a circle around the pointer (radius the pen width, at least 5); going over an area again lowers it further."},
    {"Darker1Click", "Drag to darken the pixels in a circle around the pointer (radius the pen width, at least 5): every channel drops to 10/11 at each step, so going over an area again darkens it more."},
    {"Lighter1Click", "Drag to brighten the pixels in a circle around the pointer (radius the pen width, at least 5) by a tenth at each step; channels above 232 wrap round to dark, which burns bright areas."},
    {"Gray1Click", "Drag to turn the pixels in a circle around the pointer (radius the pen width, at least 5) grey, each to the mean of its three channels."},
    {"Mix1Click", "Drag to rotate the colour channels in a circle around the pointer (radius the pen width, at least 5) at each step: blue takes green's value, green red's and red blue's."},
    {"Smooth1Click", "Drag to soften the pixels in a circle around the pointer (radius the pen width, at least 5), each set to the average of its four neighbours."},

    // Shapes drop-down, Ornaments submenu: the gradient and mix brushes (@shapes/Ornaments).
    {"GradientBrush1Click", "Drag to lay short colour ramps, three rows high, across the pointer between the colours found a pen width to its left and right; with Alt, three columns between the colours above and below."},
    {"MixBrush1Click", "Press to make the mix of the pixels a pen width left and right of the pointer (with Alt, above and below) the pen colour, then drag to draw freehand with it."},

    // Shapes drop-down, Effect Brushes submenu (@shapes/Effect Brushes): the drag is a lever.
    {"BrightBrushClick", "Drag out from a centre: the drag's length sets a circle's radius (at least 10); dragging downward lightens it, upward darkens it, more as the drag turns left; straight right changes nothing."},
    {"Contrastbr1Click", "Drag out from a centre: the drag's length sets a circle's radius (at least 10); dragging downward raises its contrast, upward lowers it, more as the drag turns left; straight right changes nothing."},
    {"SaturationbrClick", "Drag out from a centre to wash the colour out of a circle (radius the drag's length): straight right makes it grey, downward or left keeps up to 40 percent, upward turns colours past grey to their opposites."},
    {"Fisheye1Click", "Drag to bulge the picture under the pointer as through a fisheye lens, in a circle whose radius is the pen width (50 when that is below 5); only the lens at the release point stays."},
    {"FisheyeFixed1Click", "Drag out from a centre: a fisheye lens bulges the circle around the press point, its radius the drag's length; the drag's direction sets the lens's strength."},
    {"Twist1Click", "Drag out from a centre: the circle around the press point (radius the drag's length) is swirled about its middle; the drag's direction sets how tightly it winds."},
    {"rotBrush1Click", "Drag out from a centre: the circle around the press point (radius the drag's length) is turned by the angle between the drag and a drag straight to the right."},
    {"Rimple1Click", "Drag out from a centre: the circle around the press point (radius the drag's length) ripples in rings and flips top to bottom; turning the drag from right through down to left gives 1 to 11 ripples."},

    // Shapes drop-down, Morph Brushes > Stretch submenu (@shapes/Morph Brushes/Stretch).
    {"StretchVertBox1Click", "Drag out from a centre: a horizontal strip through the press point is stretched up and down over a square of the drag's radius, more as the drag nears straight right; earlier larger squares stay."},
    {"StretchHorBox1Click", "Drag out from a centre: a vertical strip through the press point is stretched sideways over a square of the drag's radius, more as the drag nears straight right; earlier larger squares stay."},
    {"StretchVertOval1Click", "Drag out from a centre: a horizontal strip through the press point is stretched up and down to fill a circle of the drag's radius; the nearer the drag is to straight right, the stronger the stretch."},
    {"StretchHorOval1Click", "Drag out from a centre: a vertical strip through the press point is stretched sideways to fill a circle of the drag's radius; the nearer the drag is to straight right, the stronger the stretch."},

    // Shapes drop-down, Morph Brushes > Squeeze (@shapes/Morph Brushes/Squeeze); upward drags change nothing.
    {"SqueezeHor1Click", "Drag out from a centre: every row of the circle around the press point is squeezed in from both sides by the same amount, more as the drag turns from right through down to left."},
    {"SqueezeTop1Click", "Drag out from a centre: the rows of the circle around the press point are squeezed in from both sides, most at the top and less towards the bottom; the drag's turn from right through down to left sets how much."},
    {"SqueezeBottom1Click", "Drag out from a centre: the rows of the circle around the press point are squeezed in from both sides, most at the bottom and less towards the top; the drag's turn from right through down to left sets how much."},
    {"SqueezeDiamond1Click", "Drag out from a centre: the rows of the circle around the press point are squeezed in from both sides, most at the top and bottom and not at all in the middle; the drag's turn from right through down to left sets how much."},
    {"SqueezeWaste1Click", "Drag out from a centre: the rows of the circle around the press point are squeezed in from both sides, most in the middle and not at all at the top and bottom, a waist; the drag's turn from right through down to left sets how much."},
    {"SqueezeRound1Click", "Drag out from a centre: each row of the circle around the press point is squeezed into a centred span, widest in the middle row and vanishing at top and bottom, so the picture gathers into a round shape."},
    {"SqueezeRound21Click", "Drag out from a centre: each row of the circle around the press point is squeezed into a centred span that swells and vanishes twice from top to bottom, gathering the picture into two round shapes."},

    // Shapes drop-down, Morph Brushes > Split submenu (@shapes/Morph Brushes/Split).
    {"SplitRound1Click", "Drag out from a centre: the left and right halves of each row of the circle are squeezed into strips at its sides, widest in the middle rows and gone at top and bottom; upward drags change nothing."},
    {"SplitWaste1Click", "Drag out from a centre: the left and right halves of each row of the circle are squeezed into strips at its sides, widest at the top and bottom and gone in the middle; upward drags change nothing."},

    // Shapes drop-down: the zoom brushes (@shapes).
    {"plasmabrClick", "Hold the button and move: the square around the pointer (half a side the pen width, 50 below 5) is shown magnified over the whole image; the release brings the picture back unchanged."},
    {"ZoomKeep1Click", "Hold the button and move to magnify the square around the pointer over the whole image; the release keeps it and switches to freehand with a 2-pixel pen for retouching, Zoom Out puts it back."},

    // Shapes drop-down, Texture Brushes submenu (@shapes/Texture Brushes).
    {"Lines2Click", "Drag and release: covers the whole image with random lines in the pen colour, each with a light and a dark edge, ten per cell; the drag's width and height size the cells, its length the lines."},
    {"LinesBlur1Click", "Drag and release: covers the whole image with random lines in the pen colour with light and dark edges, in cells the size of the drag, then softens the whole image with a ring-shaped blur."},
    {"Ovals2Click", "Drag and release: covers the whole image with random filled ovals, three per cell, shaded in the pen colour with a light and a dark tone; the drag sizes the cells. The brush stays solid."},
    {"OvalsBlur1Click", "Drag and release: covers the whole image with random shaded ovals in the pen colour, in cells the size of the drag, then blurs the whole image (Gaussian, then ring-shaped)."},
    {"Rects1Click", "Drag and release: covers the whole image with random filled rectangles, three per cell, shaded in the pen colour with a light and a dark tone; the drag sizes the cells. The brush stays solid."},
    {"RectsBlur1Click", "Drag and release: covers the whole image with random shaded rectangles in the pen colour, in cells the size of the drag, then blurs the whole image (Gaussian, then ring-shaped)."},
    {"Curves1Click", "Drag and release: covers the whole image with random Bezier curves in the pen colour, ten per cell; the drag's width and height size the cells, its length how far the curves reach."},
    {"CurvesBlur1Click", "Drag and release: covers the whole image with random Bezier curves in the pen colour, in cells the size of the drag, then softens the whole image with a ring-shaped blur."},
    {"Poly1Click", "Drag and release: covers the whole image with random three-segment polylines in the pen colour, ten per cell; the drag's width and height size the cells, its length how far they reach."},
    {"PolyBlur1Click", "Drag and release: covers the whole image with random three-segment polylines in the pen colour, in cells the size of the drag, then softens the whole image with a ring-shaped blur."},

    // Shapes drop-down, Mirrors submenu (@shapes/Mirrors).
    {"hMirror1Click", "Drag to draw a freehand stroke in the pen colour together with its mirror image, upside down, about the image's horizontal centre line."},
    {"vMirror1Click", "Drag to draw a freehand stroke in the pen colour together with its mirror image, left and right swapped, about the image's vertical centre line."},
    {"cMirror1Click", "Drag to draw a freehand stroke in the pen colour together with a copy turned half round about the image's centre."},
    {"Mirror41Click", "Drag to draw a freehand stroke in the pen colour with three mirror images: about the vertical centre line, the horizontal one and the image's centre point."},
    {"Sym1Click", "Drag to draw a freehand stroke together with copies turned evenly about the image's centre, as many strokes in all as Options > Starpoints gives."},

    // Shapes drop-down: airbrush, spray and blocks (@shapes).
    {"AirBrush1Click", "Drag to blend soft stamps of the colour panel's second colour into the image, at most one per interval while the pointer moves; opens the settings window for shape, size, intensity and interval."},
    {"Spray1Click", "Drag to scatter single pixels of the brush colour, ten per move, up to 15 pixels around the pointer."},
    {"Blocks1Click", "Drag or click to fill whole cells of a grid with the brush; Options > Blocks sets how many cells the image has across and down (32 at start)."},

    // Shapes drop-down, Clone submenu (@shapes/Clone): a right click sets the clone point.
    {"AllColors1Click", "Right-click to set the clone point, then drag: squares the size of the pen width are copied from the clone point, keeping the offset between it and where the drag started."},
    {"NotTargetColor1Click", "Right-click to set the clone point, then drag to copy squares the size of the pen width from there, keeping the offset; pixels of the colour under the clone point are left out."},

    // Copy Selection drop-down: the colour paste tools (@copymodes).
    {"PasteBrush1Click", "Click to stamp only those pixels of the range that have the brush colour, with the range's top-left at the pointer; black pixels are never pasted."},
    {"PasteExcludeBrush1Click", "Click to stamp the range with its top-left at the pointer, leaving out its pixels of the brush colour; black pixels are never pasted either."},

    // Select Range button (@toolbar).
    {"ToolButton2Click", "Drag a rectangle over the image to make it the range, shown by a frame; the Range menu becomes available and no tool is active afterwards."},

    // Line width drop-down: pen widths (@linewidth).
    {"N1pixel1Click", "Sets the pen width to 1 pixel for later lines and outlines; the dashed and dotted pen styles show only at this width."},
    {"N2pixels1Click", "Sets the pen width to 2 pixels for later lines and outlines; brushes that take their size from the pen width use it too."},
    {"N3pixels1Click", "Sets the pen width to 3 pixels for later lines and outlines; brushes that take their size from the pen width use it too."},
    {"N4pixels1Click", "Sets the pen width to 4 pixels for later lines and outlines; brushes that take their size from the pen width use it too."},
    {"N5pixels1Click", "Sets the pen width to 5 pixels for later lines and outlines; the colour brushes never use a smaller radius."},
    {"N10pixels1Click", "Sets the pen width to 10 pixels for later lines and outlines; brushes that take their size from the pen width use it too."},
    {"N30pixels1Click", "Sets the pen width to 30 pixels for broad lines and outlines, and for large brushes that take their size from the pen width."},
    {"OtherSize1Click", "Asks for any pen width in pixels; an answer that is no number, below 1 or larger than the image height sets 1."},

    // Line width drop-down: pen styles (@linewidth).
    {"PenSolid1Click", "Later lines and outlines are drawn unbroken."},
    {"PenDash1Click", "Later 1-pixel lines and outlines are dashed, 18 pixels on and 6 off; wider pens stay solid, and a solid brush fills the gaps."},
    {"PenDot1Click", "Later 1-pixel lines and outlines are dotted, 3 pixels on and 3 off; wider pens stay solid, and a solid brush fills the gaps."},
    {"PenDashDot1Click", "Later 1-pixel lines and outlines alternate a 9-pixel dash and a 3-pixel dot with 6-pixel gaps; wider pens stay solid."},
    {"PenDashDotDot1Click", "Later 1-pixel lines and outlines repeat a 9-pixel dash and two 3-pixel dots with 3-pixel gaps; wider pens stay solid."},
    {"PenClear1Click", "Lines draw nothing and figures get no outline, so rectangles, ellipses and polygons show only their brush fill."},
    {"PenInsideFrame1Click", "A wide pen's outline of rectangles, rounded rectangles and ellipses stays inside the dragged box instead of straddling its edge; other lines draw solid."},

    // Brush style drop-down (@brushstyle): how later figures and fills are filled.
    {"BrushSolid1Click", "Later figures and fills are filled with the brush colour, or with the pattern chosen in the pattern list."},
    {"BrushClear1Click", "Later rectangles, ellipses, polygons and other figures are left unfilled, outlines only; choosing a brush colour makes the brush solid again."},
    {"BrushHorizontal1Click", "Later fills paint horizontal lines 8 pixels apart in the brush colour and leave the pixels between them as they are."},
    {"BrushVertical1Click", "Later fills paint vertical lines 8 pixels apart in the brush colour and leave the pixels between them as they are."},
    {"BrushFDiagonal1Click", "Later fills paint diagonal lines running down to the right, 8 pixels apart, in the brush colour and leave the pixels between them as they are."},
    {"BrushBDiagonal1Click", "Later fills paint diagonal lines running up to the right, 8 pixels apart, in the brush colour and leave the pixels between them as they are."},
    {"BrushCross1Click", "Later fills paint a grid of horizontal and vertical lines 8 pixels apart in the brush colour and leave the pixels between them as they are."},
    {"BrushDiagCross1Click", "Later fills paint a diagonal cross-hatch of lines 8 pixels apart in the brush colour and leave the pixels between them as they are."},

    // Pen mode drop-down (@penmodes): how the pen colour combines with the image.
    {"PenCopy1Click", "Later lines and figures paint the pen colour, and the brush colour for fills, over the image as they are; the usual mode."},
    {"PenXor1Click", "Later lines and figures combine the pen colour with the image by exclusive or: drawing the same figure twice restores the image, and a black pen changes nothing."},
    {"PenNotXor1Click", "Later lines and figures draw the inverse of pen XOR image, so a black pen draws as usual and drawing twice restores; a figure's rubber band itself stays as the finished figure."},
    {"PenBlack1Click", "Later lines and figures draw in black, whatever the pen colour."},
    {"PenWhite1Click", "Later lines and figures draw in white, whatever the pen colour."},
    {"PenNot1Click", "Later lines and figures invert the image under them, whatever the pen colour; drawing the same figure twice restores it."},
    {"PenNotCopy1Click", "Later lines and figures draw in the inverse of the pen colour, so a black pen draws white."},
    {"PenMergePenNot1Click", "Later lines and figures draw the pen colour ORed with the inverted image: a black pen inverts the image, a white pen paints white."},
    {"PenMaskPenNot1Click", "Later lines and figures draw the pen colour ANDed with the inverted image: a white pen inverts the image, a black pen paints black."},
    {"PenMergeNotPen1Click", "Later lines and figures draw the inverted pen colour ORed with the image: a white pen changes nothing, a black pen paints white."},
    {"PenMaskNotPen1Click", "Later lines and figures AND the image with the inverted pen colour, removing the pen's channels: a black pen changes nothing, a white pen paints black."},
    {"PenMerge1Click", "Later lines and figures draw the pen colour ORed with the image, which can only lighten: a black pen changes nothing, a white pen paints white."},
    {"PenNotMerge1Click", "Later lines and figures draw the inverse of pen OR image: a black pen inverts the image, a white pen paints black."},
    {"PenMask1Click", "Later lines and figures draw the pen colour ANDed with the image, which can only darken: a white pen changes nothing, a black pen paints black."},
    {"PenNotMask1Click", "Later lines and figures draw the inverse of pen AND image: a white pen inverts the image, a black pen paints white."},

    // Copy Selection drop-down, copy modes (@copymodes): how a pasted range combines with the image.
    {"CopyModeCopy1Click", "Pasted ranges and stamps replace the image under them with their own pixels; the usual mode."},
    {"CopyModeBlack1Click", "Pasting a range paints its area black, whatever the range holds."},
    {"CopyModeDstInvert1Click", "Pasting a range inverts the image under its area and ignores the range's own pixels."},
    {"CopyModeMergeCopy1Click", "Pasted ranges are ANDed with the brush colour or pattern before they replace the image, so a coloured brush tints them."},
    {"CopyModeMergePaint1Click", "Pasted ranges are inverted and ORed with the image: white in the range keeps the image, black makes it white."},
    {"CopyModeNotSrcCopy1Click", "Pasted ranges replace the image with their inverted pixels, a negative of the range."},
    {"CopyModeNotSrcErase1Click", "Pasting gives the inverse of range OR image: only where both are dark does the result come out light."},
    {"CopyModeSrcAnd1Click", "Pasted ranges are ANDed with the image, which can only darken: white in the range keeps the image, black stays black."},
    {"CopyModeSrcErase1Click", "Pasting gives the range ANDed with the inverted image: over white the result is black, over black the range shows as it is."},
    {"CopyModeSrcInvert1Click", "Pasted ranges are combined with the image by exclusive or; pasting the same range twice at one place restores the image."},
    {"CopyModeSrcPaint1Click", "Pasted ranges are ORed with the image, which can only lighten: black in the range keeps the image, white stays white."},
    {"CopyModeWhite1Click", "Pasting a range paints its area white, whatever the range holds."},

    // Tool-bar buttons: undo, clear, resize and range fill (@toolbar).
    {"goUndoClick", "Shows the image as it was before the latest press on it; pressing again steps further back through the last ten, and Redo takes a step back. A multi-click figure in progress ends."},
    {"goRedoClick", "Takes back the last Undo, one step at a time, until something new is drawn; Ctrl+Shift+Z or Ctrl+Y."},
    {"ToolButton12Click", "Fills the whole image with white, sets the brush colour to white with a clear style and the pen style to solid, and makes the whole image the range."},
    {"SizeSpinUpClick", "Enlarges the whole image to 1.25 times its width and height, resampled smoothly."},
    {"SizeSpinDownClick", "Shrinks the whole image to 0.7 times its width and height, resampled smoothly."},
    {"ToolButton14Click", "Fills the range with the brush colour, pattern or hatch; without a range on the image it reports that there is no selection."},

    // FloodFill Range drop-down (@floodrange).
    {"MaskClip1Click", "Turns the range into a black-and-white mask: its pixels of the colour panel's second colour become white, all others black."},

    // Shapes drop-down: Zoom Out (@shapes).
    {"ZoomUpdate1Click", "After Zoom In Keep and retouching, shrinks the magnified picture back into the square it came from and shows the whole image again; without such a zoom it does nothing."},

    // Smart shape popup menu (@kelShapeController1).
    {"OutlinedText1Click", "Switches the smart shape's caption between ordinary text and single-line strokes traced along its letters' outlines with the shape's pen."},
    {"SizeToDrawing1Click", "Moves and sizes the smart shape so that it covers the whole image."},
    {"PaintSmart1Click", "Paints the smart shape into the image where it lies: its figure, fill or gradient, and caption."},

    // Pattern list popup menu (@patpopup).
    {"UpdatePattern1Click", "Shrinks the whole image to 8 x 8 pixels and stores it as the pattern selected in the pattern list, which then becomes the brush."},
    {"EditPattern1Click", "Stretches the brush's pattern over the whole image, so it can be retouched large and stored back with Update; does nothing while the brush has no pattern."},

    // Effects drop-down (@effects).
    {"EffectsLighter1Click", "Lightens the whole image: every channel moves 20/255 of its distance towards white."},
    {"EffectsDarker1Click", "Darkens the whole image: every channel loses 20/255 of its value."},
    {"MoreContrast1Click", "Raises the contrast of the whole image: every channel moves 20/255 of its distance from mid-grey further away from it."},

    // Turn button (@toolbar).
    {"btnturnClick", "Turns the whole image a quarter turn clockwise; its width and height swap."},
};

}  // namespace

// The span's length is deduced from the array's extent, so entries can be added or removed without
// changing a count anywhere. Because kLines has static storage duration, the returned view stays
// valid for the whole run and never copies the table. The const element type keeps callers from
// changing the help texts through it.
std::span<const TCommandHelpLine> ToolBarHelpLines() { return kLines; }

}  // namespace kroma
