#pragma once
// PNG files. Read through libpng: every PNG colour type and bit depth into
// a 24-bit image, transparency blended over white, the image size checked
// against the pixel budget before any pixel memory is taken; a malformed
// file throws Error and leaves the target unchanged. Written by our own
// encoder (files/PngEncoder.cpp) as 8-bit RGB, or RGBA with an alpha
// channel given, on all cores.
#include <cstdint>
#include <span>
#include <vector>

namespace kroma {

class TBitmap;

void ReadPng(std::span<const std::uint8_t> data, TBitmap& target);
// Throws Error for an empty bitmap.
std::vector<std::uint8_t> WritePng(const TBitmap& bitmap);
// 8-bit RGBA: the alpha bytes are those of `alpha`, an 8-bit picture of
// the bitmap's size (indices taken as they are, 255 opaque).
std::vector<std::uint8_t> WritePngWithAlpha(const TBitmap& bitmap, const TBitmap& alpha);

}  // namespace kroma
