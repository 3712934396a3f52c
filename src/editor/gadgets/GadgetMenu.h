#pragma once
// A Gadgets menu item: it shows or hides the gadget of that name, and its
// check mark says whether the gadget shows.
#include <string>

#include "editor/Commands.h"

namespace kroma {

TCommand GadgetToggle(std::string id, const std::string& name, const std::string& menu);

}  // namespace kroma
