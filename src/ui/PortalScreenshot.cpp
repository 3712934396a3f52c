/*
 * Asks the desktop portal over D-Bus for a screen picture and waits in a local event loop for the
 * answer, an error or the timeout. The Response signal is subscribed on the expected request path
 * before the call goes out; if the call's reply names another path, the subscription moves there.
 * TResponseWaiter keeps the answer and ends the loop. The outcome is then checked in order: call
 * error, no answer, refusal, no file, unreadable file.
 */
#include "ui/PortalScreenshot.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

namespace kroma {
namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The portal answers with a Response signal on a request object, which it
// names after our connection and a token of ours; listening there before
// the call means an early answer is not missed.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
  // A unique connection name such as ":1.42" loses its colon and has dots turned to underscores,
  // giving "1_42" in the path.
  QString sender = bus.baseService();
  if (sender.startsWith(QLatin1Char(':'))) sender.remove(0, 1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

class TResponseWaiter : public QObject {
  Q_OBJECT

 public:
  explicit TResponseWaiter(QEventLoop& loop) : loop_(loop) {}
  bool Answered = false;
  uint Code = 2;
  QVariantMap Results;

 public slots:
  // Records the answer and ends the wait; a later Response is not seen, as the subscription is
  // dropped before the function returns.
  void Response(uint code, const QVariantMap& results) {
    Answered = true;
    Code = code;
    Results = results;
    loop_.quit();
  }

 private:
  QEventLoop& loop_;
};

QImage Refuse(QString* problem, const QString& why) {
  if (problem) *problem = why;
  return {};
}

}  // namespace

QImage PortalScreenshot(QDBusConnection& bus, int timeoutMs, QString* problem) {
  if (!bus.isConnected()) return Refuse(problem, QStringLiteral("no session bus"));
  // A random token keeps requests from the same connection on separate paths.
  const QString token = QStringLiteral("kroma%1").arg(QRandomGenerator::global()->generate());
  QEventLoop loop;
  TResponseWaiter waiter(loop);
  QString path = RequestPath(bus, token);
  const char* slot = SLOT(Response(uint, QVariantMap));
  // The SLOT string is kept so that each disconnect below matches this connect exactly.
  bus.connect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), &waiter, slot);

  QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                     QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                     QStringLiteral("Screenshot"));
  QVariantMap options{{QStringLiteral("handle_token"), token},
                      {QStringLiteral("interactive"), false},
                      {QStringLiteral("modal"), true}};
  // The empty string is the parent window identifier; the options ask for no dialog and give the
  // token that fixes the request path.
  call << QString() << options;
  // Asynchronous, so the window keeps painting while the desktop decides.
  QDBusPendingCallWatcher watcher(bus.asyncCall(call, timeoutMs));
  QString callError;
  // Runs in the loop once the method call returns; a call error ends the wait at once.
  QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&](QDBusPendingCallWatcher* w) {
    QDBusPendingReply<QDBusObjectPath> reply = *w;
    if (reply.isError()) {
      callError = reply.error().message();
      loop.quit();
      return;
    }
    // An older portal names the request object itself.
    const QString handle = reply.value().path();
    // The subscription moves only while no answer has come; once Answered is set the path stays as
    // it is.
    if (handle != path && !waiter.Answered) {
      bus.disconnect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), &waiter, slot);
      path = handle;
      bus.connect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), &waiter, slot);
    }
  });
  // The timer bounds the whole wait, call and Response together, to timeoutMs; it and the lambda
  // are tied to loop, so neither fires after return.
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  if (!waiter.Answered) loop.exec();
  // Disconnects from path as it now stands, the moved one if the reply named another.
  bus.disconnect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), &waiter, slot);

  if (!callError.isEmpty()) return Refuse(problem, QStringLiteral("the desktop portal: ") + callError);
  if (!waiter.Answered) return Refuse(problem, QStringLiteral("the desktop portal did not answer"));
  if (waiter.Code != 0) return Refuse(problem, QStringLiteral("the screenshot was refused or cancelled"));
  const QUrl uri(waiter.Results.value(QStringLiteral("uri")).toString());
  // Only a local file URI in the results' "uri" entry is read.
  if (!uri.isLocalFile()) return Refuse(problem, QStringLiteral("the desktop portal gave no picture file"));
  QImage picture(uri.toLocalFile());
  if (picture.isNull()) return Refuse(problem, QStringLiteral("the portal's picture cannot be read: ") + uri.toLocalFile());
  return picture;
}

}  // namespace kroma

#include "PortalScreenshot.moc"
