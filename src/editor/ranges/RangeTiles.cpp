#include "editor/ranges/RangeTiles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "editor/KromaF.h"

namespace kroma {
namespace {

// The tile as 24-bit pixels (a copy only when it is in another format).
TBitmap Tile24(const TBitmap& tile) {
  TBitmap copy = tile;
  copy.SetPixelFormat(pf24bit);
  return copy;
}

void DrawAt(TKromaF& f, std::int64_t x, std::int64_t y, const TBitmap& tile) {
  f.Canvas().Draw(static_cast<int>(x), static_cast<int>(y), tile);
}

}  // namespace

void TileAll(TKromaF& f, const TBitmap& tile) {
  if (tile.Empty()) return;
  const TBitmap& image = f.Image();
  const int w = tile.Width(), h = tile.Height();
  const int width = image.Width(), height = image.Height();
  if (w >= width && h >= height) {
    DrawAt(f, 0, 0, tile);
    return;
  }
  // Tiles side by side never overlap, so laying them all into one
  // image-sized picture and drawing that once gives the same pixels as
  // drawing each; a tiny tile then costs a few row copies, not millions
  // of draws.
  const TBitmap source = Tile24(tile);
  TBitmap tiled = TBitmap::ForOverwrite(width, height);
  tiled.Transparent = tile.Transparent;
  if (tile.Transparent) tiled.SetTransparentColor(tile.TransparentColor());
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  const std::size_t tileBytes = static_cast<std::size_t>(std::min(w, width)) * 3;
  for (int ty = 0; ty < std::min(h, height); ++ty) {
    std::uint8_t* first = tiled.ScanLine(ty);
    std::memcpy(first, source.ScanLine(ty), tileBytes);
    // Double the filled part until the row is full.
    for (std::size_t filled = static_cast<std::size_t>(w) * 3; filled < rowBytes; filled *= 2)
      std::memcpy(first + filled, first, std::min(filled, rowBytes - filled));
    for (int y = ty + h; y < height; y += h) std::memcpy(tiled.ScanLine(y), first, rowBytes);
  }
  DrawAt(f, 0, 0, tiled);
}

void TileDiagonal(TKromaF& f, const TBitmap& tile) {
  if (tile.Empty()) return;
  const std::int64_t w = tile.Width(), h = tile.Height();
  const std::int64_t width = f.Image().Width(), height = f.Image().Height();
  std::int64_t y = 0;
  while (y < height) {
    for (std::int64_t x = 0; x < width; x += w, y += h) DrawAt(f, x, std::min(y, height), tile);
  }
}

void TileTopBottom(TKromaF& f, const TBitmap& tile) {
  if (tile.Empty()) return;
  const std::int64_t width = f.Image().Width(), height = f.Image().Height();
  for (std::int64_t x = 0; x < width; x += tile.Width()) {
    DrawAt(f, x, 0, tile);
    DrawAt(f, x, height - tile.Height(), tile);
  }
}

void TileLeftRight(TKromaF& f, const TBitmap& tile) {
  if (tile.Empty()) return;
  const std::int64_t width = f.Image().Width(), height = f.Image().Height();
  for (std::int64_t y = 0; y < height; y += tile.Height()) {
    DrawAt(f, 0, y, tile);
    DrawAt(f, width - tile.Width(), y, tile);
  }
}

void TileAllEdges(TKromaF& f, const TBitmap& tile) {
  TileTopBottom(f, tile);
  TileLeftRight(f, tile);
}

}  // namespace kroma
