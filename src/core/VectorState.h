#pragma once
// Code that runs before our pixel loops on the same thread (the script
// engine among it) may leave the upper halves of the wide vector
// registers in use. Plain SSE code, libm's included, then
// runs at about half speed until they are cleared. The entry points of
// long work call this first; it does nothing where there is nothing to
// clear.
namespace kroma {

void ClearUpperVectorState();

}  // namespace kroma
