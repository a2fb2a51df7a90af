/*
 * Lays out the favourites list beside the web view, fills it from disk each time it is opened, and
 * sends the view to the address stored in a clicked item.
 */
#include "web/TWebPanel.h"

#include <QListWidget>

#include "web/TEmbeddedWB.h"
#include "web/TFavorites.h"

TWebPanel::TWebPanel(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setObjectName(QStringLiteral("WebPanel"));
  setHandleWidth(3);
  setChildrenCollapsible(false);
  FavoritesListView = new QListWidget(this);
  FavoritesListView->setObjectName(QStringLiteral("FavoritesListView"));
  FavoritesListView->hide();
  Web = new TEmbeddedWB(this);
  addWidget(FavoritesListView);
  addWidget(Web);
  setStretchFactor(0, 0);
  setStretchFactor(1, 1);
  connect(FavoritesListView, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Web->Navigate(item->data(Qt::UserRole).toString()); });
}

bool TWebPanel::FavoritesShown() const {
  // Asks about the list relative to this panel, so the answer holds even while the panel itself is
  // not on screen.
  return FavoritesListView->isVisibleTo(this);
}

void TWebPanel::ToggleFavorites() {
  if (FavoritesShown()) {
    // Read before hiding, since a splitter reports a hidden pane's size as 0.
    favoritesWidth_ = sizes().value(0, favoritesWidth_);
    FavoritesListView->hide();
    return;
  }
  FillFavorites();
  FavoritesListView->show();
  const int total = width() - handleWidth();
  // Leaves the page at least one pixel: 800 wide with a 3 pixel handle gives 150 and 647, 100 wide
  // gives 96 and 1.
  const int pane = std::min(favoritesWidth_, std::max(total - 1, 0));
  setSizes({pane, std::max(total - pane, 0)});
}

void TWebPanel::FillFavorites() {
  FavoritesListView->clear();
  for (const TFavorite& favorite : Favorites::List(Favorites::Folder())) {
    auto* item = new QListWidgetItem(favorite.name, FavoritesListView);
    item->setData(Qt::UserRole, favorite.url);
    item->setToolTip(favorite.url);
  }
}
