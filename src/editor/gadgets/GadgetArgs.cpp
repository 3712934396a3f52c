/*
 * Converts and checks the values scripts give gadget properties, throwing Errors that name the
 * gadget, clamps sizes and places, and builds the string whose change tells the view a gadget's
 * look changed.
 */
#include "editor/gadgets/GadgetArgs.h"

#include <algorithm>

#include "core/ColorText.h"
#include "core/Error.h"
#include "editor/gadgets/Gadget.h"

namespace kroma {

// Clamping in 64 bits first means huge inputs cannot wrap when narrowed to int.
int ClampSide(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 1, kMaxGadgetSide)); }
int ClampPlace(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -(1 << 24), 1 << 24)); }

TColor GadgetColorArg(const std::string& gadget, const Variant& value) {
  TColor c = clBlack;
  if (!ParseHashColor(value.ToString(), c)) throw Error(gadget + ": a colour is \"#RRGGBB\"");
  return c;
}

int GadgetIntArg(const std::string& gadget, const Variant& value, int lo, int hi, const char* what) {
  const int v = value.ToInt();
  if (v < lo || v > hi)
    throw Error(gadget + ": " + what + " must be " + std::to_string(lo) + " .. " + std::to_string(hi));
  return v;
}

void ThrowUnknown(const std::string& gadget, const char* what, const std::string& text) {
  throw Error(gadget + ": unknown " + what + " \"" + text + "\"");
}

std::string LookKeyOf(const TGadget& gadget) {
  std::string key;
  for (const std::string& p : gadget.Properties()) {
    if (p == "Left" || p == "Top" || p == "Visible") continue;
    // Leaving out Left, Top and Visible means moving or hiding keeps the key; any other property
    // value changes it.
    key += gadget.Get(p).ToString();
    // The unit separator keeps values apart, so "1" then "23" differs from "12" then "3".
    key += '\x1f';
  }
  return key;
}

}  // namespace kroma
