/*
 * Shows a modal dialog over a live file system model: renames, deletions and new folders reach the
 * disk at once, so Close has nothing to save.
 */
#include "web/FavoritesDialog.h"

#include <QDialog>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

void OrganizeFavorites(QWidget* window, const QString& folder) {
  // A missing folder has no valid index, and the tree would then show the file system's top level.
  QDir().mkpath(folder);
  QDialog dialog(window);
  dialog.setWindowTitle(QStringLiteral("Organize Favorites"));
  QFileSystemModel model;
  model.setReadOnly(false);  // names are edited in place
  model.setNameFilters({QStringLiteral("*.url")});
  // Files that fail the filter are hidden, not greyed; folders stay listed.
  model.setNameFilterDisables(false);
  model.setRootPath(folder);
  auto* tree = new QTreeView(&dialog);
  tree->setModel(&model);
  tree->setRootIndex(model.index(folder));
  for (int column = 1; column < model.columnCount(); ++column) tree->hideColumn(column);
  auto* rename = new QPushButton(QStringLiteral("Rename"), &dialog);
  auto* remove = new QPushButton(QStringLiteral("Delete"), &dialog);
  auto* makeFolder = new QPushButton(QStringLiteral("New Folder"), &dialog);
  auto* close = new QPushButton(QStringLiteral("Close"), &dialog);
  QObject::connect(rename, &QPushButton::clicked, tree,
                   [tree] { tree->edit(tree->currentIndex()); });
  QObject::connect(remove, &QPushButton::clicked, tree, [tree, &model] {
    const QModelIndex index = tree->currentIndex();
    // Deletes from disk for good, a folder with all its contents.
    if (index.isValid()) model.remove(index);
  });
  QObject::connect(makeFolder, &QPushButton::clicked, tree, [&, tree] {
    const QModelIndex current = tree->currentIndex();
    // With a file or nothing selected, the new folder goes to the top level, even when that file
    // lies in a subfolder.
    const QModelIndex parent =
        current.isValid() && model.isDir(current) ? current : tree->rootIndex();
    const QString name =
        QInputDialog::getText(&dialog, QStringLiteral("New Folder"), QStringLiteral("Name:"));
    // Cancelling gives an empty name, so it ends here like a blank one.
    if (!name.trimmed().isEmpty()) model.mkdir(parent, name.trimmed());
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {makeFolder, rename, remove}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QHBoxLayout(&dialog);
  layout->addWidget(tree, 1);
  layout->addLayout(buttons);
  dialog.resize(520, 360);
  // Blocks until closed, which keeps the locals captured by reference alive for the handlers.
  dialog.exec();
}
