/*
 * Fills the smart shapes' popup menu from the controller of the gadget it opened on.
 * FillControllerMenu first removes the actions an earlier fill marked with the kMark property,
 * leaving the window's own items in place. It then finds the gadget named by FPopupComponent,
 * syncs the controller's check marks to that shape and turns its bitmaps into icons. Add then
 * inserts the items in order before the menu's first action, recursing into submenus.
 */
#include "ui/ControllerMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <vector>

#include "editor/KromaF.h"
#include "editor/gadgets/ShapeController.h"
#include "ui/ImageConvert.h"

namespace kroma {
namespace {

constexpr const char* kMark = "controllerItem";

void Add(QMenu* menu, QAction* before, const std::vector<TControllerItem>& items, const std::string& prefix,
         const std::vector<QIcon>& icons, const std::function<void(const std::string&)>& run) {
  // Radio groups 1 to 7 each get one QActionGroup per menu level; 0 means no group, and each
  // submenu call has its own vector.
  std::vector<QActionGroup*> groups(8, nullptr);
  for (const TControllerItem& item : items) {
    if (!item.Visible) continue;
    QAction* action = nullptr;
    if (item.Caption == "-") {
      action = new QAction(menu);
      action->setSeparator(true);
    } else if (!item.Items.empty()) {
      auto* sub = new QMenu(QString::fromStdString(item.Caption), menu);
      Add(sub, nullptr, item.Items, prefix + item.Caption + "/", icons, run);
      action = sub->menuAction();
    } else {
      action = new QAction(QString::fromStdString(item.Caption), menu);
      // The path joins captions with '/', as in "Arrow/Left", and the lambda keeps its own copies
      // of run and path.
      const std::string path = prefix + item.Caption;
      QObject::connect(action, &QAction::triggered, menu, [run, path] { run(path); });
      if (item.Checkable || item.RadioGroup != 0) {
        action->setCheckable(true);
        action->setChecked(item.Checked);
      }
      // A negative group still makes the item checkable but adds it to no group.
      if (item.RadioGroup > 0 && item.RadioGroup < static_cast<int>(groups.size())) {
        QActionGroup*& group = groups[static_cast<std::size_t>(item.RadioGroup)];
        if (!group) group = new QActionGroup(menu);
        group->addAction(action);
      }
    }
    if (item.Icon >= 0 && item.Icon < static_cast<int>(icons.size())) action->setIcon(icons[static_cast<std::size_t>(item.Icon)]);
    // Submenu and separator actions are marked too, so the next fill removes them.
    action->setProperty(kMark, true);
    menu->insertAction(before, action);
  }
}

}  // namespace

void FillControllerMenu(QMenu* menu, TKromaF& editor, const std::function<void(const std::string& path)>& run) {
  for (QAction* action : menu->actions())
    if (action->property(kMark).toBool()) {
      menu->removeAction(action);
      action->deleteLater();
    }
  auto* shape = dynamic_cast<TSmartShapeGadget*>(editor.Gadgets().Find(editor.FPopupComponent));
  auto* controller = shape ? dynamic_cast<TShapeController*>(shape->Controller) : nullptr;
  if (!controller) return;
  controller->SyncChecks(*shape);
  std::vector<QIcon> icons;
  for (const TBitmap& icon : controller->Icons()) icons.emplace_back(QPixmap::fromImage(BitmapToQImage(icon)));
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  Add(menu, first, controller->Items(), "", icons, run);
}

}  // namespace kroma
