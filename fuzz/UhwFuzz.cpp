// Feeds arbitrary bytes to the UHW font readers: the first byte picks the
// ".uhw" file form or the stored form; a font that reads is measured,
// drawn (at the edges of a small bitmap and past them, in its own colours
// and a ramp), stored again and read back, which must give the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/Bitmap.h"
#include "core/Error.h"
#include "fonts/UhwFont.h"
#include "fonts/UhwLabel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  kroma::TUhwRead read = (data[0] & 1) ? kroma::ReadUhwStream(bytes) : kroma::ReadUhw(bytes);
  kroma::TUhwFont font{std::move(read.Font)};
  const char* text = "AZaz 09\xC3\xBF\xE2\x82\xAC!~";
  (void)font.UhwTextWidth(text);
  kroma::TBitmap target(40, 24);
  for (int x : {-30, 0, 35}) font.DrawUhwText(target.Canvas(), x, text, x / 3);
  const std::array<kroma::TColor, 256> ramp = kroma::MakeRampPalette(kroma::clBlack, kroma::clWhite);
  font.DrawUhwText(target.Canvas(), 2, text, 2, &ramp);

  kroma::TUhwLabel label;
  label.SetFont(&font);
  label.WordWrap = true;
  label.SetAutoSize(false);
  label.SetBounds(0, 0, 40, 24);
  label.Underline = true;
  label.SetCaption("AB  CD\xC3\xBF efg HIJ");
  label.Paint(target.Canvas());

  try {
    const std::vector<std::uint8_t> stored = kroma::WriteUhwStream(font.Data);
    const kroma::TUhwRead back = kroma::ReadUhwStream(stored);
    if (!back.Ok() || kroma::WriteUhwStream(back.Font) != stored) std::abort();
  } catch (const kroma::Error&) {
    // Fonts whose data the stored form cannot hold are refused with a message.
  }
  return 0;
}
