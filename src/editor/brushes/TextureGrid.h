#pragma once
// How a texture brush reads its drag: the cells it walks the image in and
// how far its strokes reach.
#include <cstdint>

namespace kroma {

struct TTextureGrid {
  std::int64_t CellWidth, CellHeight;  // |dx| and |dy|, at least 1 for lines and 3 for the rest
  int Length;                          // the drag's length, rounded ties to even
  int Reach;                           // rnd(CellHeight / CellWidth * Length): the strokes' vertical reach
  std::int64_t Columns, Rows;          // cells across and down a width x height image
};
TTextureGrid TextureGrid(std::int64_t dx, std::int64_t dy, int width, int height, bool lines);

}  // namespace kroma
