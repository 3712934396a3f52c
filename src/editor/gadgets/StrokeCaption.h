#pragma once
// The outlined caption of the smart shapes (Outlined text): each character
// drawn as its TrueType outline's strokes with the shape's pen, scaled so
// that small letters reach the x-height and capitals the ascent.
namespace kroma {

class TCanvas;
class TTTFToVectorConverter;
struct TSmartShape;
struct TShapeScale;

void DrawStrokeCaption(TCanvas& canvas, const TSmartShape& shape, const TShapeScale& scale,
                       TTTFToVectorConverter& ttf);

}  // namespace kroma
