#pragma once
// The screen through the desktop portal (org.freedesktop.portal.Screenshot):
// on Wayland a program may not read the screen itself, and asks the
// desktop for a picture of it instead.
#include <QImage>
#include <QString>

class QDBusConnection;

namespace kroma {

// Asks the portal on `bus` for a picture of the whole screen, without a
// dialog where the desktop allows that, and waits for it while the event
// loop runs. A null image when there is no portal, the user refused or no
// answer came within `timeoutMs`; `problem` then says which. The portal's
// file is the desktop's to keep: it is read, not removed.
QImage PortalScreenshot(QDBusConnection& bus, int timeoutMs, QString* problem = nullptr);

}  // namespace kroma
