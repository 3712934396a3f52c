// The screenshot through the desktop portal, against a stand-in portal on
// a private message bus: the picture it names comes back, a refusal or
// silence gives none, and so does a bus without a portal.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QFile>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include "UiTestSupport.h"
#include "ui/PortalScreenshot.h"

namespace kroma {
namespace {

// What the desktop's portal does: it answers the call with a request
// object and later sends that object's Response.
class TStandInPortal : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")

 public:
  // Keeps the bus connection so the Response signal can be sent after the call has returned.
  explicit TStandInPortal(QDBusConnection bus) : bus_(std::move(bus)) {}
  // Picture sends response code 0 with the uri, Refuse sends code 1, and Silence sends no Response
  // at all.
  enum TAnswer { Picture, Refuse, Silence };
  TAnswer Answer = Picture;
  QString Uri;
  QVariantMap LastOptions;

 public slots:
  // Records the options, then builds the request path from the caller's unique bus name: the
  // leading ':' is dropped and dots become underscores (":1.42" gives "1_42"), followed by the
  // handle_token. The path is returned at once.
  QDBusObjectPath Screenshot(const QString&, const QVariantMap& options, const QDBusMessage& call) {
    LastOptions = options;
    QString sender = call.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, options["handle_token"].toString());
    if (Answer != Silence) {
      // The signal goes out 10 ms later, so the reply carrying the path reaches the caller before
      // the Response does.
      QTimer::singleShot(10, this, [this, path] {
        QDBusMessage response =
            QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        response << uint(Answer == Picture ? 0 : 1) << QVariantMap{{QStringLiteral("uri"), Uri}};
        bus_.send(response);
      });
    }
    return QDBusObjectPath(path);
  }

 private:
  QDBusConnection bus_;
};

class PortalScreenshotTest : public TUiTest {
 protected:
  void SetUp() override {
    TUiTest::SetUp();
    // Starts a private session bus; --print-address=1 writes its address to standard output, and
    // the first line is read as the address.
    daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon_.waitForStarted(5000)) << "dbus-daemon is needed for this test";
    ASSERT_TRUE(daemon_.waitForReadyRead(5000));
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    ASSERT_FALSE(address_.isEmpty());
  }
  void TearDown() override {
    // The named connections are dropped before the daemon is killed, so the next test can reuse
    // the names.
    QDBusConnection::disconnectFromBus(QStringLiteral("kroma-client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("kroma-portal"));
    daemon_.kill();
    daemon_.waitForFinished(5000);
    TUiTest::TearDown();
  }
  // Each name gives a separate connection to the private bus, so the portal and the client are two
  // peers.
  QDBusConnection Connect(const QString& name) { return QDBusConnection::connectToBus(address_, name); }

  QProcess daemon_;
  QString address_;
};

TEST_F(PortalScreenshotTest, AnswersRefusalsAndSilence) {
  QDBusConnection service = Connect(QStringLiteral("kroma-portal"));
  ASSERT_TRUE(service.isConnected());
  TStandInPortal portal(service);
  // Exporting the slots at the desktop path and taking the portal's service name is what lets the
  // client's call reach this object.
  ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                     QDBusConnection::ExportAllSlots));
  ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
  QDBusConnection client = Connect(QStringLiteral("kroma-client"));
  ASSERT_TRUE(client.isConnected());

  QTemporaryDir folder;
  QImage picture(8, 6, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("shot.png"))));
  portal.Uri = QUrl::fromLocalFile(folder.filePath(QStringLiteral("shot.png"))).toString();

  QString problem;
  QImage got = PortalScreenshot(client, 5000, &problem);
  ASSERT_FALSE(got.isNull()) << problem.toStdString();
  EXPECT_EQ(got.size(), QSize(8, 6));
  EXPECT_EQ(got.pixelColor(7, 5), QColor(10, 200, 30));
  // The call must ask for a screenshot without interaction.
  EXPECT_EQ(portal.LastOptions.value(QStringLiteral("interactive")), QVariant(false));

  struct Case {
    TStandInPortal::TAnswer answer;
    QString uri;
    const char* problem;
  };
  const Case cases[] = {
      {TStandInPortal::Refuse, portal.Uri, "refused or cancelled"},
      {TStandInPortal::Silence, portal.Uri, "did not answer"},
      {TStandInPortal::Picture, QStringLiteral("https://example.invalid/shot.png"), "no picture file"},
      {TStandInPortal::Picture, QUrl::fromLocalFile(folder.filePath(QStringLiteral("gone.png"))).toString(),
       "cannot be read"},
  };
  for (const Case& c : cases) {
    portal.Answer = c.answer;
    portal.Uri = c.uri;
    problem.clear();
    // The short 500 ms timeout keeps the Silence case quick; every case must return no image and a
    // problem containing the expected words.
    EXPECT_TRUE(PortalScreenshot(client, 500, &problem).isNull()) << c.problem;
    EXPECT_TRUE(problem.contains(QLatin1String(c.problem))) << problem.toStdString();
  }
  // The portal's file is the desktop's: it stays.
  EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("shot.png"))));
}

// No service is registered here, so the call fails before any request exists, and the problem
// starts with the portal prefix.
TEST_F(PortalScreenshotTest, NoPortalOnTheBus) {
  QDBusConnection client = Connect(QStringLiteral("kroma-client"));
  ASSERT_TRUE(client.isConnected());
  QString problem;
  EXPECT_TRUE(PortalScreenshot(client, 5000, &problem).isNull());
  EXPECT_TRUE(problem.startsWith(QLatin1String("the desktop portal: "))) << problem.toStdString();
}

}  // namespace
}  // namespace kroma

#include "PortalScreenshotTest.moc"
