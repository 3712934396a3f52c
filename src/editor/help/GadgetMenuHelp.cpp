// Help lines of the gadgets' popup menus (@Gradpop, @Labelpop, @butpop, @imgpop, @shapepop).
#include "editor/help/HelpLines.h"

namespace kroma {
namespace {

// Pairs each command Id with the help sentence for its popup-menu item, grouped by menu under the
// section comments. The @Labelpop Ids are the same strings TextTools.cpp registers, such as
// "HighlighColor1Click" and "Glow1Click". Several sentences restate shown code and change with it.
// The label styles' one-pixel offsets, the 1.3 backdrop size and the shadow offset of 1 follow
// StyledTextLayers and TTextColors. The | line breaks and empty-answer rule follow Text5Click, the
// fallback to 1 follows ShadowOffset1Click, and the five grey copies follow PaintExtrude1Click.
constexpr TCommandHelpLine kLines[] = {
    // @imgpop: Glue (the image gadget's or floating range's picture added to the image)
    {"Right3Click", "Widens the image and puts the gadget's picture along its right edge; only when the picture is exactly as tall as the image, otherwise nothing happens."},
    {"Bottom1Click", "Makes the image taller and puts the gadget's picture below it; only when the picture is exactly as wide as the image, otherwise nothing happens."},
    // @imgpop: Combine (every colour byte of the image with the same byte of the picture)
    {"Average1Click", "Mixes the gadget's picture into the image: each colour becomes the average of the two. Only when the picture has the image's size."},
    {"Exclude1Click", "Mixes the gadget's picture into the image: colour values equal in both turn white (255), the others take their average. Only for a picture of the image's size."},
    {"Intersect1Click", "Keeps the image's colour values where the gadget's picture has the same ones and turns the differing ones white (255). Only for a picture of the image's size."},
    // @imgpop: Combine > Logic
    {"Add2Click", "Adds the gadget's picture to the image, colour value by value, wrapping past 255 back to 0. Only for a picture of the image's size."},
    {"Sub1Click", "Subtracts the gadget's picture from the image, colour value by value, wrapping below 0 round to 255. Only for a picture of the image's size."},
    {"And1Click", "Combines the image with the gadget's picture by a bitwise AND of every colour value, which darkens it. Only for a picture of the image's size."},
    {"Or1Click", "Combines the image with the gadget's picture by a bitwise OR of every colour value, which lightens it. Only for a picture of the image's size."},
    {"Xor2Click", "Combines the image with the gadget's picture by a bitwise XOR of every colour value; doing it twice restores the image. Only for a picture of the image's size."},
    {"NotXor2Click", "Combines the image with the inverted colours of the gadget's picture by a bitwise XOR (NOT XOR). Only for a picture of the image's size."},
    // @Labelpop: the label's font and text
    {"Font3Click", "Opens the font dialog on the label's font; the chosen font becomes the label's, and the label resizes to its text."},
    {"Text5Click", "Asks for the label's text in a one-line box, where | stands for a line break; an empty answer keeps the old text."},
    // @Labelpop: Text Style (shared by all labels, seen when a label is painted)
    {"Normal2Click", "Labels are painted in their font colour only, with no highlight or shadow copy behind the letters."},
    {"RaisedLight2Click", "Labels are painted over a highlight-colour copy one pixel up and left, so the letters look raised."},
    {"RaisedHeavy2Click", "Labels are painted over a highlight copy one pixel up-left and a shadow copy one pixel down-right, so the letters stand out strongly."},
    {"InsetLight2Click", "Labels are painted over a highlight-colour copy one pixel down and right, so the letters look pressed into the image."},
    {"InsetHeavy2Click", "Labels are painted over a highlight copy one pixel down-right and a shadow copy one pixel up-left, so the letters look deeply pressed in."},
    {"DropShadow2Click", "Labels are painted over a shadow-colour copy moved down and right by the shadow offset (1 pixel unless changed)."},
    {"Heavy2Click", "Labels are painted twice in their font colour, the second copy one pixel down and right, so the letters look bolder."},
    {"Glow1Click", "Labels are painted over a copy 1.3 times as large in the highlight colour, centred behind the letters like a glow."},
    {"HighlighColor1Click", "Chooses the highlight colour (white at start) used by the raised, inset and backdrop styles when labels are painted."},
    {"ShadowColor3Click", "Chooses the shadow colour (grey at start) used by the heavy raised, heavy inset and drop shadow styles when labels are painted."},
    {"ShadowOffset1Click", "Asks how many pixels down and right the drop shadow of painted labels lies; an answer that is not a whole number gives 1."},
    // @Labelpop: Paint Style, symbol and painting
    {"LabelSelectClick", "When ticked, painting a label also makes its rectangle the range, ready for the range commands."},
    {"GetSymbol1Click", "Opens the symbol picker with the characters of a font; Use puts the picked character in the label, in that font at 36 points or more."},
    {"PaintLines1Click", "Paints the label's text into the image where the label lies, in its font and the chosen text style. Double-clicking the label does the same."},
    {"PaintExtrude1Click", "Paints the label's text into the image over five light grey copies stepping up and left, for a 3D look; several lines are joined into one."},
    // @shapepop: Shape (the figure the many-shape gadget draws)
    {"ShapegstCircleClick", "Turns the gadget's figure into a circle; a gadget wider than it is high is narrowed to its height."},
    {"ShapegstDiamondClick", "Turns the gadget's figure into a diamond whose corners touch the middles of the gadget's four sides."},
    {"ShapegstEllipseClick", "Turns the gadget's figure into an ellipse filling the gadget's width and height."},
    {"ShapegstPolyGonClick", "Turns the gadget's figure into a polygon drawn from the Vectors settings: number of corners, inward pull of every second corner, starting angle."},
    {"ShapegstRectangleClick", "Turns the gadget's figure into a rectangle filling the whole gadget."},
    {"ShapegstRoundRectClick", "Turns the gadget's figure into a rectangle with rounded corners filling the gadget."},
    {"ShapegstRoundSquareClick", "Turns the gadget's figure into a square with rounded corners; a gadget wider than it is high is narrowed to its height."},
    {"ShapegstSquareClick", "Turns the gadget's figure into a square; a gadget wider than it is high is narrowed to its height."},
    {"ShapegstStarClick", "Turns the gadget's figure into a star of at least 10 corners, every second one drawn toward the centre, its first tip straight up."},
    {"ShapegstTriangleDownClick", "Turns the gadget's figure into a triangle pointing down, its base along the gadget's top edge."},
    {"ShapegstTriangleLeftClick", "Turns the gadget's figure into a triangle pointing left, its base along the gadget's right edge."},
    {"ShapegstTriangleRightClick", "Turns the gadget's figure into a triangle pointing right, its base along the gadget's left edge."},
    {"ShapegstTriangleUpClick", "Turns the gadget's figure into a triangle pointing up, its base along the gadget's bottom edge."},
    // @shapepop: Surface Type (how the figure is filled)
    {"SurfaceBrush25PercentOpaqueClick", "Tints a quarter of the figure's pixels, in a fine dot pattern, with the back colour; the rest shows what lies beneath."},
    {"SurfaceBrush50PercentOpaqueClick", "Tints every second pixel of the figure, in a checkerboard, with the back colour; the rest shows what lies beneath."},
    {"SurfaceBrushOpaqueClick", "Fills the figure solidly with the back colour."},
    {"SurfaceBrushTransparentClick", "Gives the figure no solid fill, so what lies beneath shows inside its outline."},
    {"SurfaceGradientFillClick", "Fills the figure with a gradient from the back colour to the gradient-to colour, running as the fill direction sets."},
    // @shapepop: Colors
    {"ShapeBackColorClick", "Chooses the back colour: the solid fill, the tint of the dotted fills and the start of the gradient fill."},
    {"ShapeForeColorClick", "Chooses the fore colour, which draws the hatch lines of a fill pattern; the gadget has no pattern unless a script sets its Pattern property."},
    {"ShapeGradientToColorClick", "Chooses the colour the gradient fill blends to, on the side opposite the back colour."},
    // @shapepop: Fill Direction (of the gradient fill)
    {"FillDownClick", "The gradient fill has the back colour at the bottom, blending to the gradient-to colour at the top."},
    {"FillLeftClick", "The gradient fill has the back colour at the left, blending to the gradient-to colour at the right."},
    {"FillRightClick", "The gradient fill has the back colour at the right, blending to the gradient-to colour at the left."},
    {"FillUpClick", "The gradient fill has the back colour at the top, blending to the gradient-to colour at the bottom."},
    // @shapepop: Outline
    {"OutlineColor1Click", "Chooses the colour of the line drawn round the figure."},
    {"OutlineSolid1Click", "Draws the figure's outline as a solid line in the outline colour and width."},
    {"OutlineClear1Click", "Draws no outline round the figure; only its fill and shadow show."},
    {"OutlineWidth1Click", "Asks for the outline's thickness in pixels; numbers outside 1 to 20 are brought within them, and text that is no number keeps the width."},
    // @shapepop: Shadow
    {"ShadowColor4Click", "Chooses the colour of the figure's shadow."},
    {"ShadowDepth1Click", "Asks how many pixels (0 to 20) the shadow stands off from the figure; a depth over half the gadget's width or height is ignored."},
    // @shapepop: Shadow > Fill
    {"ShadowFillsf25PercentClick", "Draws the shadow as a fine dot pattern, a quarter of its pixels tinted with the shadow colour, so what lies beneath shows through."},
    {"ShadowFillsf50PercentClick", "Draws the shadow as a checkerboard, every second pixel tinted with the shadow colour, so what lies beneath shows through."},
    {"ShadowFillsfSolidClick", "Draws the shadow as a solid area of the shadow colour."},
    // @shapepop: Shadow > Orientation
    {"OrientLowerLeftClick", "Casts the figure's shadow below and to the left; the figure shrinks by the shadow depth to make room."},
    {"OrientLowerRightClick", "Casts the figure's shadow below and to the right; the figure shrinks by the shadow depth to make room."},
    {"OrientNoneClick", "Removes the figure's shadow; the figure fills the whole gadget again."},
    {"OrientUpperLeftClick", "Casts the figure's shadow above and to the left; the figure shrinks by the shadow depth to make room."},
    {"OrientUpperRightClick", "Casts the figure's shadow above and to the right; the figure shrinks by the shadow depth to make room."},
    // @shapepop: Vectors (the corners of star and polygon figures)
    {"Quantity1Click", "Asks for the number of corners of a star or polygon figure, 3 to 100; numbers outside are brought within them."},
    {"InPercent1Click", "Asks how far every second corner of a star or polygon is pulled toward the centre, 0 to 100 percent of the radius; 0 gives a regular polygon."},
    {"StartingAngle1Click", "Asks for the angle of the first corner of a star or polygon, 0 to 359 degrees counter-clockwise from the right (90 points up), turning the figure."},
    // @shapepop: painting
    {"PaintShape1Click", "Paints the shape gadget into the image where it lies, as it shows there, gadgets lying beneath it included."},
    // @Gradpop: text, font and colours of the gradient text
    {"GradCaption1Click", "Asks for the gradient text's words; the gadget wraps them in its width and takes the size they need. An empty answer keeps the old text."},
    {"GradFont1Click", "Opens the font dialog on the gradient text's font; the chosen font is used and the gadget resizes to the text."},
    {"GradBeginColor1Click", "Chooses the colour the gradient in the letters starts with, at the top, left or outer edges as the style sets."},
    {"GradEndColor1Click", "Chooses the colour the gradient in the letters ends with, at the bottom, right or middle as the style sets."},
    {"SwapColors1Click", "Exchanges the begin and end colours, turning the gradient in the letters round."},
    // @Gradpop: Style (how the gradient runs through the letters)
    {"HorizontalCenter1Click", "The letters' gradient runs from the begin colour at the left and right edges to the end colour in the middle."},
    {"GradHorizontal2Click", "The letters' gradient runs from the begin colour at the left to the end colour at the right."},
    {"Rectangle3Click", "The letters' gradient runs in shrinking rectangles from the begin colour at the outer edges to the end colour at the centre."},
    {"VerticalCenter1Click", "The letters' gradient runs from the begin colour at the top and bottom to the end colour along the middle."},
    {"GradVertical3Click", "The letters' gradient runs from the begin colour at the top to the end colour at the bottom."},
    // @Gradpop: Justification
    {"JustifyLeft1Click", "Lines of the gradient text start at the gadget's left side."},
    {"JustifyCenter1Click", "Centres each line of the gradient text in the gadget's width."},
    {"JustifyRight1Click", "Lines of the gradient text end at the gadget's right side."},
    // @Gradpop: Presets
    {"PresetSilver1Click", "Gives the text a silver look: Times New Roman 36 points bold, black at top and bottom shading to near white in the middle."},
    {"BlueMetallic1Click", "Gives the text a blue metallic look: Times New Roman 36 points bold, shading from cyan at the top to purple at the bottom."},
    {"GreenMetalic1Click", "Gives the text a green metallic look: Times New Roman 36 points bold, black at top and bottom shading to bright green in the middle."},
    // @Gradpop: painting
    {"GradPaint1Click", "Paints the gradient letters into the image where the gadget lies; the space round the letters is left as it was."},
    // @Gradpop: Paint Lighted (a lit copy two pixels to one side behind the text)
    {"SilverRight1Click", "Paints the text into the image with a bold copy, shaded black to near white, 2 pixels to its right behind it, as if lit. The text stays bold."},
    {"SilverLeft1Click", "Paints the text into the image with a bold copy, shaded black to near white, 2 pixels to its left behind it, as if lit. The text stays bold."},
    {"GoldRight1Click", "Paints the text into the image with a bold copy, shaded black to yellow, 2 pixels to its right behind it, like gold. The text stays bold."},
    {"GoldLeft1Click", "Paints the text into the image with a bold copy, shaded black to yellow, 2 pixels to its left behind it, like gold. The text stays bold."},
    {"GradBringToFront1Click", "Lays this gradient text above all other gadgets, so it shows in front where they overlap."},
    // @Labelpop: the label's letters filled with the pattern
    {"PaintPatternBrush1Click", "Paints the label's letters into the image filled with the current fill pattern instead of a colour; says so when no pattern is chosen."},
    // @imgpop: Load (a new picture for the image gadget)
    {"LoadBitFont1Click", "Opens the BitFonts window to write a line in a colour bitmap font; OK makes it the gadget's picture and shows the gadget."},
    {"LoadImage2Click", "Asks for a BMP, GIF or JPEG file and makes it the gadget's picture; the gadget takes the picture's size."},
    {"LoadRange1Click", "Copies the pixels of the range into the gadget as its picture; an empty range is refused."},
    {"LoadDrawing1Click", "Copies the whole image into the gadget as its picture."},
    {"LoadQuickButton1Click", "Takes the button made in the Quick Button window as the gadget's picture."},
    {"LoadBlocks1Click", "Makes the gadget's picture a tiny 16-colour copy of the image, shrunk to the block count square (32 x 32 unless changed)."},
    {"LoadGadSmart11Click", "Takes a copy of the smart shape GadSmart1, drawn at its size, as the gadget's picture."},
    {"LoadGadsmart21Click", "Takes a copy of the smart shape GadSmart2, drawn at its size, as the gadget's picture."},
    // @imgpop: exchanging, drawing and the picture's look
    {"ExchangeDrawing1Click", "Swaps the gadget's picture and the image; only when both have the same width and height, otherwise nothing happens."},
    {"Draw1Click", "Paints the gadget's picture into the image at the image's top-left corner, leaving out its transparent colour."},
    {"BringToFront2Click", "Lays this image gadget above all other gadgets, so it shows in front where they overlap."},
    {"Invert3Click", "Inverts the colours of the gadget's picture, like a photo negative; the image itself is not changed."},
    {"Paint6Click", "Paints the gadget's picture into the image where the gadget lies, leaving out its transparent colour."},
    {"TransParent1Click", "Switches the picture's transparency on or off; when on, its transparent colour (the bottom-left pixel's unless captured) lets what lies beneath show."},
    {"CaptureTransparentColor1Click", "Makes the picture's colour under the right-click that opened this menu its transparent colour, and switches transparency on."},
    {"N25Opaque1Click", "Turns three of every four pixels of the picture white and transparent, so a painted copy lets the image show through a fine grid."},
    {"N50Opaque1Click", "Turns every second pixel of the picture white and transparent, in a checkerboard, so a painted copy is half see-through."},
    // @imgpop: Paint Special (the whole picture combined with the image where the gadget lies)
    {"MergeCopy1Click", "Paints the picture into the image where the gadget lies, ANDed with the current fill colour; the image beneath is replaced."},
    {"MergePaint1Click", "Paints the picture into the image where the gadget lies, ORing its inverted colours with the image's."},
    {"NotSrcCopy1Click", "Paints the picture into the image where the gadget lies in inverted colours, replacing the image there."},
    {"NotSrcErase1Click", "Paints into the image where the gadget lies the inverse of picture OR image: dark wherever either is light."},
    {"SrcAnd1Click", "Paints the picture into the image where the gadget lies by ANDing their colours: only what is light in both stays light."},
    {"SrcErase1Click", "Paints into the image where the gadget lies the picture ANDed with the image's inverted colours."},
    {"SrcInvert1Click", "Paints the picture into the image where the gadget lies by XORing their colours; doing it again restores the image."},
    {"SrcPaint1Click", "Paints the picture into the image where the gadget lies by ORing their colours: only what is dark in both stays dark."},
    // @butpop: the button's caption and font
    {"ButtonCaption1Click", "Asks for the text shown on the button; the button keeps its size."},
    {"ButtonFont1Click", "Opens the font dialog on the button's font; the chosen font is used for its caption on screen and when painted."},
    // @butpop: Text Style (shared by all buttons, seen when a button is painted)
    {"Normal1Click", "Button captions are painted in their font colour only, with no highlight or shadow copy behind the letters."},
    {"RaisedLight1Click", "Button captions are painted over a highlight-colour copy one pixel up and left, so they look raised."},
    {"RaisedHeavy1Click", "Button captions are painted over a highlight copy one pixel up-left and a shadow copy one pixel down-right, so they stand out strongly."},
    {"InsetLight1Click", "Button captions are painted over a highlight-colour copy one pixel down and right, so they look pressed in."},
    {"InsetHeavy1Click", "Button captions are painted over a highlight copy one pixel down-right and a shadow copy one pixel up-left, so they look deeply pressed in."},
    {"DropShadow1Click", "Button captions are painted over a shadow-colour copy 2 pixels down and right."},
    {"Heavy1Click", "Button captions are painted twice in their font colour, the second copy one pixel down and right, so they look bolder."},
    {"HighlightColor1Click", "Chooses the highlight colour (white at start) of the raised and inset caption styles of painted buttons."},
    {"ShadowColor2Click", "Chooses the shadow colour (grey at start) of the heavy raised, heavy inset and drop shadow caption styles of painted buttons."},
    // @butpop: painting the button into the image
    {"PaintRect1Click", "Paints the button into the image as a bevelled rectangle with its caption: white edges at the top and left, black at the right and bottom."},
    {"PaintRounded1Click", "Paints the button into the image with round ends and its caption, lit along the left and top and shaded along the right and bottom."},
    {"PaintOval1Click", "Paints the button into the image as an oval with its caption, lit along the upper left and shaded along the lower right."},
    // @butpop: Paint Style (how the paint commands fill and finish a button)
    {"Silver1Click", "Painted buttons are filled with silver grey."},
    {"Colored1Click", "Each button paint first asks for a fill colour; cancelling the colour dialog paints nothing."},
    {"Transparent2Click", "Painted buttons get no fill: only their edges and caption are drawn over the image."},
    {"GadBtnSaveClick", "When ticked, each painted button's rectangle becomes the range and is saved to a GIF file whose name you are asked for."},
    {"GadBorderClick", "When ticked (as at start), painted buttons get a thin black border round their shape."},
    {"PaintSelectClick", "When ticked, painting a button also makes its rectangle the range."},
    {"FontAll1Click", "Opens the font dialog on this button's font; the chosen font is given to all eight button gadgets."},
    // @butpop: Align
    {"AlignLeft1Click", "Moves every button gadget to this button's left edge, lining them up in a column."},
    {"AlignTop1Click", "Moves every button gadget to this button's top edge, lining them up in a row."},
    // @butpop: Size
    {"AutosizeButton1Click", "Sizes the button to fit its caption in its current font, with 10 pixels to spare each way."},
    {"AutosizeText1Click", "Picks the largest font size (6 to 71 points) whose caption fits inside the button with 10 pixels to spare, then fits the button to it."},
    {"Height2Click", "Asks for the button's height in pixels; text that is not a whole number, or a number below 1, changes nothing."},
    {"Width2Click", "Asks for the button's width in pixels; text that is not a whole number, or a number below 1, changes nothing."},
    {"EqualWidth1Click", "Gives every button gadget this button's width."},
    {"EqualHeight1Click", "Gives every button gadget this button's height."},
    {"EqualWidthandHeight1Click", "Gives every button gadget this button's width and height."},
    // @butpop: Oval (the lit and shaded arcs of rounded and oval buttons)
    {"HighLight1Click", "Chooses the colour of the lit arc of painted rounded and oval buttons (white at start)."},
    {"Shadow5Click", "Chooses the colour of the shaded arc of painted rounded and oval buttons (grey at start)."},
    {"SwapHighLow1Click", "Exchanges the lit and shaded arc colours of rounded and oval buttons, so they look pressed in instead of raised."},
    {"OvalPenWidthClick", "Asks for the thickness, 1 to 4 pixels, of the lit and shaded arcs of rounded and oval buttons; the item shows the current width."},
};

}  // namespace

// Returns a view of the array itself. The array has static storage, so the span stays valid for
// the whole run. It lists the lines in the order written above, with no sorting and no check for
// repeated Ids.
std::span<const TCommandHelpLine> GadgetMenuHelpLines() { return kLines; }

}  // namespace kroma
