#pragma once

#include <QList>
#include <QString>

// The user's favourites: a folder of Internet shortcut files
// ("[InternetShortcut]" with a "URL=" line), in the format other browsers
// read and write.
struct TFavorite {
  QString name;  // the file name without ".url"
  QString path;
  QString url;
};

namespace Favorites {

QString Folder();
// The favourites in a folder and its subfolders, sorted by name.
QList<TFavorite> List(const QString& folder);
QString ReadUrl(const QString& path);
// Writes a favourite named after the title. An existing favourite of that
// name for another address is kept, and the new one gets a number.
// Returns the file written, or an empty text.
QString Add(const QString& folder, const QString& title, const QString& url);

}  // namespace Favorites
