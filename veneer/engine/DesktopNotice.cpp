/*
 * Sends a notice as an asynchronous D-Bus call and traces the outcome. Without D-Bus support in
 * the build, or without a session bus, it traces "none" straight away.
 */
#include "engine/DesktopNotice.h"

#include <QCoreApplication>
#include <QVariantMap>

#include "base/Trace.h"

#ifdef VENEER_HAS_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace {

void Traced(const QString& title, bool shown) {
  Trace("notice", {{"title", title}, {"via", shown ? "desktop" : "none"}});
}

}  // namespace

void ShowDesktopNotice(const QString& title, const QString& body) {
#ifdef VENEER_HAS_DBUS
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return Traced(title, false);
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"),
      QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  const int expireMs = 8000;
  // Notify fixes the order and types of these arguments. The replaced notice's id must be
  // unsigned, hence 0u, and zero asks for a new notice.
  call << QCoreApplication::applicationName() << 0u << QString() << title << body << QStringList()
       << QVariantMap() << expireMs;
  // The watcher belongs to the application because nothing here waits for the reply; it deletes
  // itself once the reply is in. A missing notification service arrives as an error too, and is
  // traced as "none".
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [title](QDBusPendingCallWatcher* done) {
                     Traced(title, !done->isError());
                     done->deleteLater();
                   });
#else
  Q_UNUSED(body);
  Traced(title, false);
#endif
}
