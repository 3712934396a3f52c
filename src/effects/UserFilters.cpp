/*
 * Applies per-channel row functions and the user's 5 x 5 matrix to 24-bit bitmaps. ApplyRowFilters
 * walks rows 1 .. height - 2 and, for each channel, hands RowFunction a TChannelRows view of the
 * previous, current and next row at that channel's byte offset, so one channel's bytes appear as
 * consecutive indices. Functions use wrapping byte arithmetic; some write into the next row, which
 * the following step reads as its current row. ParseUserMatrix turns a comma list into a kernel
 * for ApplyUserMatrix.
 */
#include "effects/UserFilters.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "core/Bitmap.h"
#include "core/IntList.h"
#include "core/Random.h"

namespace kroma {

// Index k names case k of RowFunction's switch; index 25 has no case and falls to the default.
const std::array<std::string_view, kUserFilterCount> kUserFilterNames = {
    "And",         "Or",         "Xor",        "ShiftLeft",   "ShiftRight", "FastSweep", "SlowSweep",
    "Reduce",      "AddRight",   "AvgRight",   "RunAvgRight", "RunAvgLeft", "EmbossRight", "EmbossLeft",
    "Trace",       "Drip",       "Add",        "Multiply",    "Moderate",   "Columns",   "Troop",
    "FadeUp",      "Glas",       "Mondriaan",  "Grain",       "UserMatrix"};

namespace {

// One channel of three rows: element i is the byte at offset + 3 i.
struct TChannelRows {
  std::uint8_t* prev;
  std::uint8_t* cur;
  std::uint8_t* next;
  int n;  // the last index (width - 1)
  std::uint8_t& P(int i) const { return prev[3 * i]; }
  std::uint8_t& C(int i) const { return cur[3 * i]; }
  std::uint8_t& N(int i) const { return next[3 * i]; }
};

std::uint8_t B(int v) { return static_cast<std::uint8_t>(v); }  // the low 8 bits

void RowFunction(int k, const TChannelRows& r, std::uint8_t f, std::uint8_t trace) {
  const int n = r.n;
  switch (k) {
    case 0: for (int i = 0; i <= n; ++i) r.C(i) &= f; break;
    case 1: for (int i = 0; i <= n; ++i) r.C(i) |= f; break;
    case 2: for (int i = 0; i <= n; ++i) r.C(i) ^= f; break;
    case 3: for (int i = 0; i <= n; ++i) r.C(i) = B(r.C(i) << 1); break;
    case 4: for (int i = 0; i <= n; ++i) r.C(i) = B(r.C(i) >> 1); break;
    case 5: {
      // Alternates adding f and 255 - f along the row: with f 16, columns get +16, +239, +16, and
      // so on.
      int v = f;
      for (int i = 0; i <= n; ++i) {
        r.C(i) = B(r.C(i) + v);
        v = 255 - v;
      }
      break;
    }
    case 6: {
      // v changes only when f divides it: f 1 alternates 1 and 254, while with f 16 v stays 1.
      int v = 1;
      for (int i = 0; i <= n; ++i) {
        r.C(i) = B(r.C(i) + v);
        if (v % f == 0) v = 255 - v;
      }
      break;
    }
    // Integer division then multiplication rounds down to a multiple of f: with f 16, 37 becomes
    // 32.
    case 7: for (int i = 0; i <= n; ++i) r.C(i) = B(f * (r.C(i) / f)); break;
    case 8: {
      // Byte 0 is saved first because the loop overwrites it before the last column wraps round to
      // it.
      const int first = r.C(0);
      for (int i = 0; i < n; ++i) r.C(i) = B(r.C(i) + r.C(i + 1));
      r.C(n) = B(r.C(n) + first);
      break;
    }
    case 9: {
      const int first = r.C(0);
      for (int i = 0; i < n; ++i) r.C(i) = B((r.C(i) + r.C(i + 1)) >> 1);
      r.C(n) = B((r.C(n) + first) >> 1);
      break;
    }
    case 10: {
      // Each result feeds the next: bytes 0, 100 give 0, 50.
      int v = r.C(0);
      for (int i = 0; i <= n; ++i) v = r.C(i) = B((r.C(i) + v) >> 1);
      break;
    }
    case 11: {
      int v = r.C(n);
      for (int i = n; i >= 0; --i) v = r.C(i) = B((r.C(i) + v) >> 1);
      break;
    }
    case 12:
    case 13: {
      bool s = true;
      // At each change along the row the byte is set alternately to on and 255 - on, starting with
      // on.
      const std::uint8_t on = k == 12 ? 255 : 0;
      for (int i = 0; i <= n - 2; ++i)
        if (r.C(i) != r.C(i + 1)) {
          r.C(i) = s ? on : B(255 - on);
          s = !s;
        }
      break;
    }
    case 14:
      for (int i = 0; i <= n - 2; ++i)
        if (r.C(i) != r.C(i + 1) || r.C(i) != r.N(i)) r.C(i) = trace;
      break;
    case 15:
      // Copies the current byte down into the next row at n / 2 + 1 columns drawn from Random(n);
      // a column may be drawn twice.
      for (int t = 0; t < n / 2 + 1; ++t) {
        const int i = Random(n);
        r.N(i) = r.C(i);
      }
      break;
    case 16: for (int i = 0; i <= n; ++i) r.C(i) = B(r.C(i) + f); break;
    case 17: {
      // The scale runs from about 0.9 to about 1.1; the rounded product wraps, so 250 with f 255
      // gives 275, stored as 19.
      const double m = 2.0 * f / 2555.0 + 0.9;
      for (int i = 0; i <= n; ++i) r.C(i) = B(static_cast<int>(std::nearbyint(r.C(i) * m)));
      break;
    }
    case 18:
      for (int i = 0; i <= n - 2; ++i)
        if (std::abs(r.C(i) - r.C(i + 1)) < 8 || std::abs(r.C(i) - r.N(i)) < 8) r.C(i) = B(r.C(i) + 1);
      break;
    case 19:
      for (int i = 0; i <= n - 2; ++i)
        if (std::abs(r.C(i) - r.C(i + 1)) < 4 || std::abs(r.C(i) - r.N(i)) < 4) {
          const std::uint8_t v = B(r.C(i) + 5);
          r.C(i + 1) = v;
          r.N(i) = v;
          r.N(i + 1) = v;
        }
      break;
    case 20:
      for (int i = 0; i <= n - 2; ++i)
        if (r.C(i) == r.C(i + 1) || r.C(i) == r.N(i)) r.N(i + 1) = B(r.C(i) + 1);
      break;
    case 21:
      for (int i = 0; i <= n - 2; ++i)
        if (r.C(i) != r.C(i + 1) && r.C(i) != r.N(i)) r.C(i) = r.N(i + 1);
      break;
    case 22:
      for (int i = 0; i <= n - 2; ++i) r.C(i) = B(r.C(i) + r.C(i + 1) / 4 + r.N(i + 1) / 4);
      break;
    case 23:
      for (int i = 1; i <= n - 2; ++i)
        r.C(i) = B(r.C(i) + r.P(i) / 8 + r.C(i - 1) / 8 + r.C(i + 1) / 8 + r.N(i) / 8);
      break;
    case 24:
      for (int i = 1; i <= n - 2; ++i) r.C(i) = r.C(i - 1) ^ r.C(i + 1);
      break;
    default: break;  // the user matrix is no row function: the channel stays
  }
}

}  // namespace

void ApplyRowFilters(TBitmap& bitmap, const TUserFilterArgs& args) {
  bitmap.SetPixelFormat(pf24bit);
  if (bitmap.Width() < 4 || bitmap.Height() < 3) return;
  const std::uint8_t factor = args.Factor == 0 ? 1 : args.Factor;  // Reduce and SlowSweep divide by it
  for (int y = 1; y <= bitmap.Height() - 2; ++y) {
    std::uint8_t* prev = bitmap.ScanLine(y - 1);
    std::uint8_t* cur = bitmap.ScanLine(y);
    std::uint8_t* next = bitmap.ScanLine(y + 1);
    // Each view is offset by c and strided by 3, so a channel's function never touches the other
    // channels' bytes.
    for (int c = 0; c < 3; ++c)
      RowFunction(args.Selection[static_cast<std::size_t>(c)], {prev + c, cur + c, next + c, bitmap.Width() - 1},
                  factor, args.TraceByte);
  }
}

void ApplyUserMatrix(TBitmap& bitmap, const TKernel5x5& matrix) { Convolve5x5(bitmap, matrix); }

std::optional<TKernel5x5> ParseUserMatrix(std::string_view text) {
  const auto values = ParseIntList(text, 25);
  // Any count other than 25 gives no matrix.
  if (!values || values->size() != 25) return std::nullopt;
  TKernel5x5 matrix{};
  std::copy(values->begin(), values->end(), matrix.begin());
  return matrix;
}

}  // namespace kroma
