// The many-shape and gradient-text gadgets of the main window and their
// Gadgets menu items.
#include <memory>
#include <string>

#include "editor/Commands.h"
#include "editor/Modules.h"
#include "editor/gadgets/GadgetMenu.h"
#include "editor/gadgets/ShapeGadgets.h"

namespace kroma {

void RegisterShapeGadgetCommands(TCommandTable& t) {
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    t.Add(GadgetToggle("GradText" + n + "1Click", "GradText" + n, "GradText"));
  }
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    t.Add(GadgetToggle("GadShape" + n + "1Click", "GadShape" + n, "Shapes"));
  }
}

void MakeShapeGadgets(TGadgets& gadgets) {
  for (int i = 0; i < 3; ++i)
    gadgets.Add(std::make_unique<TGradTextGadget>("GradText" + std::to_string(i + 1), 16 + 120 * i, 136));
  for (int i = 0; i < 3; ++i)
    gadgets.Add(std::make_unique<TManyShapeGadget>("GadShape" + std::to_string(i + 1), 16 + 40 * i, 184));
}

}  // namespace kroma
