#pragma once

class QString;
class QWidget;

// Rename, delete and make folders in the favourites folder; window owns the
// dialog.
void OrganizeFavorites(QWidget* window, const QString& folder);
