// Feeds arbitrary bytes to the readers of the preset files' lines (the
// user filter's matrices and the quick backdrops' settings); what reads is
// applied to a small bitmap, and the row filters run with functions and a
// factor taken from the first bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Bitmap.h"
#include "effects/QuickBackdrops.h"
#include "effects/UserFilters.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  kroma::TBitmap target(17, 9);
  for (std::size_t from = 0; from <= text.size();) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view line = text.substr(from, end - from);
    if (const auto matrix = kroma::ParseUserMatrix(line)) kroma::ApplyUserMatrix(target, *matrix);
    if (const auto backdrop = kroma::ParseBackdropPreset(line)) kroma::RenderBackdrop(target, *backdrop);
    from = end + 1;
  }
  if (size >= 4) {
    kroma::TUserFilterArgs args;
    for (std::size_t c = 0; c < 3; ++c) args.Selection[c] = data[c] % kroma::kUserFilterCount;
    args.Factor = data[3];
    kroma::ApplyRowFilters(target, args);
  }
  return 0;
}
