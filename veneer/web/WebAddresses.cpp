#include "web/WebAddresses.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>

QUrl UrlFromAddress(const QString& text) {
  // Blanks around an address are no part of it, as in an address bar.
  const QString address = text.trimmed();
  // A drive letter ("C:\...") is a path, not a one-letter scheme, and
  // "host:8080" is a host with its port.
  static const QRegularExpression kScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:(?!\\d)"));
  static const QRegularExpression kDrivePath(QStringLiteral("^[A-Za-z]:[\\\\/]"));
  if (kScheme.match(address).hasMatch()) return QUrl(address);
  QString path = address;
#ifndef Q_OS_WIN
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
  if (QDir::isAbsolutePath(path) || kDrivePath.match(address).hasMatch())
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(path));
  return QUrl(QStringLiteral("http://") + address);
}

QString HomePage() {
  const QString page = QSettings().value(kHomePageKey).toString();
  return page.isEmpty() ? QStringLiteral("about:blank") : page;
}
