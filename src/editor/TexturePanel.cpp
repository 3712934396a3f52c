/*
 * Generates a noisy square texture tile and repeats it over a panel. TextureNoise varies one
 * colour per channel. MakeTextureTile fills the tile with the base colour, scatters noisy dots on
 * a grid and stamps small bumps. TTexturePanel builds the tile in its constructor and rebuilds it
 * through Regenerate whenever a setter changes a value; PaintTo repeats the tile.
 */
#include "editor/TexturePanel.h"

#include <algorithm>
#include <cstdlib>

#include "core/Canvas.h"
#include "core/Random.h"
#include "editor/ColorLines.h"

namespace kroma {
namespace {

// 0 .. n: a draw of 0 .. n - 1, or n minus it.
int RandomSpot(int n) {
  const int b = Random(n);
  // The result can be n itself, one past the tile, where put writes nothing.
  return Random(2) == 1 ? b : n - b;
}

}  // namespace

TColor TextureNoise(TColor k, int a, bool proportional) {
  k = ColorToRGB(k);
  a = std::min(std::abs(a), 100);
  int channel[3] = {GetRValue(k), GetGValue(k), GetBValue(k)};
  for (int& v : channel) {
    if (proportional) {
      const double f = v / 256.0;
      // The range of the draw shrinks with the channel: v 128 and a 40 give f 0.5 and Random(20 -
      // 10), which adds 0..9.
      v = std::abs(v + Random(static_cast<int>(a * f) - static_cast<int>((a / 2) * f)));
    } else {
      v = std::abs(v + Random(a) - a / 2);
    }
    v = std::min(v, 255);
  }
  return RGB(channel[0], channel[1], channel[2]);
}

TBitmap MakeTextureTile(TColor k, int s, int noise, bool monochrome) {
  k = ColorToRGB(k);
  // With the defaults, noise 40 and size 60, n is 55 * 60 = 3300, which gives 42 rounds of five
  // stamps.
  const int n = (noise + s / 4) * s;
  const TColor dark = DarkTone(k), light = LightTone(k);
  Randomize();
  TBitmap tile(s, s);
  tile.Fill(k);
  const auto put = [&](int x, int y, TColor c) {
    if (x >= 0 && y >= 0 && x < s && y < s) tile.SetPixel(x, y, c);
  };
  // Dots fall on every second column and every second or third row, each with the full noise.
  // Coordinates equal to s are skipped.
  for (int x = 0; x <= s; x += 2) {
    int y = 0;
    do {
      put(x, y, TextureNoise(k, noise, monochrome));
      y += 2 + Random(2);
    } while (y <= s);
  }
  for (int round = 0; round < n / 80 + 1; ++round)
    for (int stamp = 1; stamp <= 5; ++stamp) {
      const int x = RandomSpot(s);
      const int y = RandomSpot(s);
      const TColor v = TextureNoise(k, noise / 4, monochrome);
      const auto mix = [&](TColor q, int p) { return MixPercent(v, q, p); };
      put(x, y, v);
      // The fifth stamp is a lone pixel. The others mix in light above and left and dark below and
      // right, and stamps 2 and 3 also set the diagonals.
      if (stamp == 5) continue;
      put(x + 1, y, mix(dark, 36));
      put(x - 1, y, mix(light, 36));
      put(x, y + 1, mix(dark, 36));
      put(x, y - 1, mix(light, 36));
      if (stamp == 2 || stamp == 3) {
        put(x - 1, y - 1, mix(light, 52));
        put(x - 1, y + 1, mix(k, 36));
        put(x + 1, y + 1, mix(dark, 52));
        put(x + 1, y - 1, mix(k, 36));
      }
    }
  return tile;
}

TTexturePanel::TTexturePanel() { Regenerate(); }

void TTexturePanel::Regenerate() { tile_ = MakeTextureTile(color_, size_, noise_, mono_); }

void TTexturePanel::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  Regenerate();
}

void TTexturePanel::SetNoiseAmount(int v) {
  if (v > 100) {
    if (Message) Message("Maximum Noise Amount of\r  100 has been substituted");
    v = 100;
  }
  v = std::abs(v);
  if (v == noise_) return;
  noise_ = v;
  Regenerate();
}

void TTexturePanel::SetTextureSize(int v) {
  if (v <= 3) {
    if (Message) Message("Minimum Texture Size of\r  4 has been substituted");
    v = 4;
  } else if (v > 240) {
    if (Message) Message("Maximum Texture Size of\r  240 has been substituted");
    v = 240;
  }
  if (v == size_) return;
  size_ = v;
  Regenerate();
}

void TTexturePanel::SetNoiseMonoChrome(bool on) {
  if (on == mono_) return;
  mono_ = on;
  Regenerate();
}

void TTexturePanel::PaintTo(TCanvas& canvas, int x, int y) const {
  const TCopyMode kept = canvas.CopyMode;
  canvas.CopyMode = cmSrcCopy;
  const int s = size_;
  for (int ty = 0; ty < Height; ty += s)
    for (int tx = 0; tx < Width; tx += s) {
      // Edge tiles are cropped: with Width 256 and size 60, the fifth column starts at 240 and
      // copies 16 pixels.
      const int w = std::min(s, Width - tx), h = std::min(s, Height - ty);
      canvas.CopyRect(TRect{x + tx, y + ty, x + tx + w, y + ty + h}, tile_, TRect{0, 0, w, h});
    }
  canvas.CopyMode = kept;
}

}  // namespace kroma
