// The pictures as Qt icons: the transparent colour becomes alpha, the
// cache hands out each command's own picture, and the window puts an icon
// on every tool-bar button and menu item.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include "core/Bitmap.h"
#include "editor/CommandIcons.h"
#include "editor/Commands.h"
#include "editor/Modules.h"
#include "ui/Icons.h"
#include "ui/MainWindow.h"
#include "UiTestSupport.h"

namespace kroma {
namespace {

using IconsTest = TUiTest;

// Every pixel equal to kIconTransparent must get alpha 0 and every other pixel alpha 255. The
// count of clear pixels has to fall strictly between 0 and 576, so the icon has both kinds.
TEST_F(IconsTest, TransparentColourBecomesAlpha) {
  const TBitmap bitmap = PaintFamilyIcon(TIconFamily::Undo, 24);
  const QImage image = IconImage(bitmap);
  int clear = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      const bool outside = bitmap.GetPixel(x, y) == kIconTransparent;
      clear += outside;
      ASSERT_EQ(qAlpha(image.pixel(x, y)), outside ? 0 : 255) << x << "," << y;
    }
  EXPECT_GT(clear, 0);
  EXPECT_LT(clear, 24 * 24);
}

TEST_F(IconsTest, EachCommandGetsItsOwnPicture) {
  // Renders the icon at 24 pixels in ARGB32, the same format IconImage produces, so the two images
  // compare pixel for pixel.
  auto shown = [](const QIcon& icon) { return icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32); };
  EXPECT_EQ(shown(CommandIcon("Line1Click")), IconImage(PaintFamilyIcon(TIconFamily::Line, 24)));
  EXPECT_EQ(shown(CommandIcon("Floodfill1Click")), IconImage(PaintFamilyIcon(TIconFamily::Fill, 24)));
  // The pixel-size commands get pictures drawn for their own ids, not a shared family picture.
  EXPECT_EQ(shown(CommandIcon("N5pixels1Click")), IconImage(PaintSettingIcon("N5pixels1Click", 24)));
  EXPECT_EQ(shown(CommandIcon("N10pixels1Click")), IconImage(PaintSettingIcon("N10pixels1Click", 24)));
  // No row: the menu it stands for.
  EXPECT_EQ(shown(CommandIcon("seteffects", "@effects")), IconImage(PaintFamilyIcon(TIconFamily::Colors, 24)));
}

TEST_F(IconsTest, WindowShowsAnIconOnEveryButtonAndMenuItem) {
  TMainWindow window(TAppPaths{.AppFolder = folder_}, &prompts_);
  EXPECT_FALSE(window.windowIcon().isNull());
  const auto* bar = window.findChild<QToolBar*>("ToolBar1");
  ASSERT_NE(bar, nullptr);
  int buttons = 0;
  for (const QToolButton* button : bar->findChildren<QToolButton*>()) {
    // Skips tool-bar buttons that ToolButton does not know by that name.
    if (window.ToolButton(button->objectName().toStdString()) != button) continue;  // Qt's own buttons
    ++buttons;
    EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
  }
  EXPECT_GT(buttons, 10);
  int items = 0;
  for (const TCommand& c : EditorCommands().Rows()) {
    const QAction* action = window.CommandAction(c.Id);
    if (!action) continue;
    ++items;
    EXPECT_FALSE(action->icon().isNull()) << c.Id;
  }
  // Every command row must have an action in the window, and every such action has an icon.
  EXPECT_EQ(items, static_cast<int>(EditorCommands().Rows().size()));
}

}  // namespace
}  // namespace kroma
