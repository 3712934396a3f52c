#include <cstdint>

#include "core/Error.h"
#include "fonts/UhwFont.h"

namespace kroma {
namespace {

// The font in stored form, written by tools/MakeUhwFonts.cpp.
constexpr std::uint8_t kBuiltinFont[] = {
#include "fonts/BuiltinUhwFont.inc"
};

}  // namespace

TUhwStrukt BuiltinUhwFont() {
  TUhwRead read = ReadUhwStream(kBuiltinFont);
  if (!read.Ok()) throw Error("The built-in bitmap font is damaged: " + read.Messages.front());
  return std::move(read.Font);
}

}  // namespace kroma
