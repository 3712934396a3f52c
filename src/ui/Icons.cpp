#include "ui/Icons.h"

#include <QImage>
#include <QPixmap>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "core/Bitmap.h"
#include "editor/CommandIcons.h"
#include "editor/Commands.h"
#include "editor/Modules.h"
#include "ui/ImageConvert.h"

namespace kroma {
namespace {

// The tool bar's and the menus' sizes, and twice them for dense screens.
constexpr int kIconSizes[] = {16, 24, 32, 48};

template <typename Paint>
QIcon IconAtSizes(std::span<const int> sizes, Paint paint) {
  QIcon icon;
  for (int size : sizes) icon.addPixmap(QPixmap::fromImage(IconImage(paint(size))));
  return icon;
}

}  // namespace

QImage IconImage(const TBitmap& bitmap) {
  QImage image = BitmapToQImage(bitmap).convertToFormat(QImage::Format_ARGB32);
  if (!bitmap.Transparent) return image;
  const TColor key = bitmap.TransparentColor();
  const QRgb clear = qRgba(0, 0, 0, 0);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (row[x] == qRgb(GetRValue(key), GetGValue(key), GetBValue(key))) row[x] = clear;
  }
  return image;
}

QIcon CommandIcon(std::string_view commandId, std::string_view path) {
  static std::map<std::string, QIcon, std::less<>> cache;
  if (const TCommand* row = EditorCommands().Find(commandId)) path = row->Path;
  // A one-pixel probe: empty unless the setting has a picture of its own.
  const bool ownPicture = !PaintSettingIcon(commandId, 1).Empty();
  const TIconFamily family = IconFamilyOf(commandId, path);
  if (!ownPicture && family == TIconFamily::None) return {};
  // Settings with a picture of their own are kept by id, the rest by family.
  std::string key = ownPicture ? std::string("#").append(commandId) : std::string(IconFamilyName(family));
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  QIcon icon = ownPicture ? IconAtSizes(kIconSizes, [&](int size) { return PaintSettingIcon(commandId, size); })
                          : IconAtSizes(kIconSizes, [&](int size) { return PaintFamilyIcon(family, size); });
  return cache.emplace(std::move(key), icon).first->second;
}

QIcon AppIcon() {
  static const QIcon icon = IconAtSizes(std::array{16, 32, 48, 256}, [](int size) { return PaintAppIcon(size); });
  return icon;
}

}  // namespace kroma
