#pragma once
// The smart shapes' popup menu in the window: the controller's items
// (editor/gadgets/ShapeController.h), with their icons and check marks as
// the shape it opens on has them, above the window's own items.
#include <functional>
#include <string>

class QMenu;

namespace kroma {

class TKromaF;

// Puts the controller's items at the top of `menu` (those of an earlier
// call go first); `run` runs the item at a path of captions.
void FillControllerMenu(QMenu* menu, TKromaF& editor, const std::function<void(const std::string& path)>& run);

}  // namespace kroma
