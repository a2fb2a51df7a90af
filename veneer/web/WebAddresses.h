#pragma once

#include <QString>
#include <QUrl>

// Addresses as users and designs write them, read the same way by the
// browser control and the address box.

// An address as a user or a design writes it: a URL with its scheme, a
// local path (backslashes read as separators), or a host that gets "http://".
QUrl UrlFromAddress(const QString& address);

// The settings key of the user's home page.
inline const QString kHomePageKey = QStringLiteral("Start Page");
// The user's home page from the settings store, else about:blank.
QString HomePage();
