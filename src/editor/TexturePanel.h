#pragma once
// The texture generator's panel: a square tile of one colour sprinkled with
// a lattice of noisy dots and small relief bumps, rebuilt whenever a
// setting changes, and repeated from the top-left over whatever it paints.
#include <functional>
#include <string>

#include "core/Bitmap.h"

namespace kroma {

class TCanvas;

// One colour with noise: proportional (only brightening, each channel by a
// share of a that grows with the channel) or centred (a draw of 0 .. a - 1
// minus a div 2 per channel); a := min(|a|, 100).
TColor TextureNoise(TColor k, int a, bool proportional);

// The tile of edge s in colour k: the dot lattice, then (noise + s div 4)
// * s div 80 + 1 rounds of five bumps at random spots; pixels outside the
// tile are not written. Draws from the program's generator.
TBitmap MakeTextureTile(TColor k, int s, int noise, bool monochrome);

class TTexturePanel {
 public:
  TTexturePanel();
  TColor Color() const { return color_; }
  int NoiseAmount() const { return noise_; }
  int TextureSize() const { return size_; }
  bool NoiseMonoChrome() const { return mono_; }
  // Setting a value equal to the current one does nothing; others rebuild
  // the tile. Sizes below 4 become 4 and over 240 become 240, noise over
  // 100 becomes 100 (each with its message); a negative noise is taken
  // as its magnitude.
  void SetColor(TColor c);
  void SetNoiseAmount(int v);
  void SetTextureSize(int v);
  void SetNoiseMonoChrome(bool on);
  // Told the messages of substituted values.
  std::function<void(const std::string&)> Message;

  const TBitmap& Tile() const { return tile_; }
  int Width = 256, Height = 256;
  // The tile repeated from (x, y) over the panel's size.
  void PaintTo(TCanvas& canvas, int x, int y) const;

 private:
  void Regenerate();
  TColor color_ = 0x008080;
  int noise_ = 40, size_ = 60;
  bool mono_ = false;
  TBitmap tile_;
};

}  // namespace kroma
