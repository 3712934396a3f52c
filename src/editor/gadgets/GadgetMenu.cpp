/*
 * Builds the Gadgets menu command for one gadget; both closures keep the name, not the gadget, and
 * look it up through Get each time, which throws when no gadget has that name.
 */
#include "editor/gadgets/GadgetMenu.h"

#include "editor/KromaF.h"
#include "editor/gadgets/Gadget.h"

namespace kroma {

TCommand GadgetToggle(std::string id, const std::string& name, const std::string& menu) {
  return {.Id = std::move(id),
          .Path = "&Gadgets/" + menu + "/" + name,
          .Run =
              [name](TKromaF& f) {
                TGadget& gadget = f.Gadgets().Get(name);
                gadget.Visible = !gadget.Visible;
                gadget.Notify();
              },
          .Checked = [name](const TKromaF& f) { return f.Gadgets().Get(name).Visible; }};
}

}  // namespace kroma
