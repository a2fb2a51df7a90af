#pragma once

#include <QSplitter>

class QListWidget;
class TEmbeddedWB;

// The browsing area of a main window: the favourites pane, hidden until it
// is asked for, and the main web view, split by a bar the user can drag.
class TWebPanel : public QSplitter {
  Q_OBJECT

 public:
  explicit TWebPanel(QWidget* parent = nullptr);

  // Shows the favourites (read anew) at the pane's last width, or hides them.
  void ToggleFavorites();
  bool FavoritesShown() const;

  QListWidget* FavoritesListView;
  TEmbeddedWB* Web;

 private:
  void FillFavorites();

  int favoritesWidth_ = 150;
};
