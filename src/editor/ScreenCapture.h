#pragma once
// What a capture takes of the screen: all of it, its top fifth, or the
// inside of a frame window.
#include "core/Types.h"

namespace kroma {

// The top part a "Screen Top" capture takes: the whole width, a fifth of
// the height (at least a row).
TRect ScreenTopArea(int width, int height);

// The area inside a frame window whose outer size is w x h and whose client
// area is clientW x clientH with its top-left at (clientX, clientY) on the
// screen: b = (w - clientW) div 2 and t = h - clientH; it starts 5 pixels
// below the client's top and is w - 2b wide and h - b - t high.
TRect FrameCaptureArea(int clientX, int clientY, int w, int h, int clientW, int clientH);

}  // namespace kroma
