#pragma once
// What the gadgets' property setters share: values read from scripts and
// checked, sizes and places kept within what the window can show, and the
// key that tells the view the look changed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Types.h"
#include "core/Variant.h"

namespace kroma {

class TGadget;

// Larger gadgets would need gigabytes to show.
inline constexpr int kMaxGadgetSide = 8192;

// A side within 1 .. kMaxGadgetSide, a place within 2^24 of the origin.
int ClampSide(std::int64_t v);
int ClampPlace(std::int64_t v);

// "#RRGGBB", else an Error naming the gadget.
TColor GadgetColorArg(const std::string& gadget, const Variant& value);
// An integer in lo .. hi, else an Error naming the gadget and `what`.
int GadgetIntArg(const std::string& gadget, const Variant& value, int lo, int hi, const char* what);
[[noreturn]] void ThrowUnknown(const std::string& gadget, const char* what, const std::string& text);
// An enumeration value by name, else an Error.
template <typename Enum>
Enum GadgetEnumArg(const std::string& gadget, const Variant& value, std::optional<Enum> (*byName)(std::string_view),
                   const char* what) {
  const std::string text = value.ToString();
  const std::optional<Enum> e = byName(text);
  if (!e) ThrowUnknown(gadget, what, text);
  return *e;
}

// The gadget's properties but its place and visibility, as one string.
std::string LookKeyOf(const TGadget& gadget);

}  // namespace kroma
