#pragma once
// A picture laid over the image as tiles: over all of it, along its
// diagonals, or along its edges. The Range menu tiles the range's pixels;
// other pictures may be laid the same way. Every tile is drawn with the
// image canvas's copy mode.
namespace kroma {

class TKromaF;
class TBitmap;

// Rows of tiles from (0, 0) until the image is covered; at least one tile.
void TileAll(TKromaF& f, const TBitmap& tile);
// Staircases of tiles from the left edge down to the right, each starting
// at the left edge below the last step of the one before.
void TileDiagonal(TKromaF& f, const TBitmap& tile);
// Along the top and the bottom edge.
void TileTopBottom(TKromaF& f, const TBitmap& tile);
// Down the left and the right edge.
void TileLeftRight(TKromaF& f, const TBitmap& tile);
// Top and bottom, then left and right.
void TileAllEdges(TKromaF& f, const TBitmap& tile);

}  // namespace kroma
