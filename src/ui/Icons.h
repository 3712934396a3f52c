#pragma once
// Tool-bar, menu and window icons: the pictures of editor/CommandIcons.h
// as Qt icons, their transparent colour made transparent.
#include <QIcon>
#include <string_view>

namespace kroma {

class TBitmap;

// The icon of the command with this id: its family's picture, or the
// setting's own for line widths, pen and brush styles. `path` is used when no
// command row has the id (a drop-down button without a command shows the
// family of its menu, "@effects"); a null icon when no family fits. Each
// picture is drawn once, at first use, at the sizes Qt picks from.
QIcon CommandIcon(std::string_view commandId, std::string_view path = {});
// The program's icon, at 16, 32, 48 and 256 pixels.
QIcon AppIcon();
// A 24-bit bitmap as an image with alpha: its transparent colour (when it
// is Transparent) becomes fully transparent, the rest opaque.
QImage IconImage(const TBitmap& bitmap);

}  // namespace kroma
