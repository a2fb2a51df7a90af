#include "web/BrowserCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <functional>
#include <stdexcept>

#include "base/DesignFolders.h"
#include "base/FileNames.h"
#include "web/TEmbeddedWB.h"

namespace {

// The program's folder followed by a path; backslashes are separators, and
// a leading separator still means a path inside the program's folder. The
// path may come from a page (a title in the parameter): one that leads out
// of the folder, by ".." or a link, is refused.
QString LocalPage(const QString& relative, const TDesignFolders& folders) {
  QString path = relative.trimmed();
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (path.startsWith(QLatin1Char('/'))) path.remove(0, 1);
  const QString folder = folders.ProgramFileFolder(path);
  const QString page = QDir(folder).filePath(path);
  if (!LiesWithin(page, folder))
    throw std::runtime_error(QStringLiteral("\"%1\" lies outside the program's folder")
                                 .arg(relative.left(60))
                                 .toStdString());
  return page;
}

void OpenFile(QWidget* window, TEmbeddedWB& web) {
  QFileDialog dialog(window, QStringLiteral("Open"));
  dialog.setDefaultSuffix(QStringLiteral("htm"));
  dialog.setNameFilters(
      {QStringLiteral("HTML-files (*.htm *.html)"), QStringLiteral("Text-files (*.txt)"),
       QStringLiteral("JPEG-files (*.jpg *.jpeg)"), QStringLiteral("GIF-files (*.gif)"),
       QStringLiteral("PNG-files (*.PNG)"),
       QStringLiteral("All files (*.htm *.html *.txt *.jpg *.jpeg *.gif *.PNG)")});
  // Cancelling the dialog leaves the current page as it is.
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    web.Navigate(dialog.selectedFiles().first());
}

// What a command acts on.
struct TCommandTarget {
  // The target holds references only, so it must not be kept beyond the call it is made for.
  TEmbeddedWB& web;
  QWidget* window;
  const TDesignFolders& folders;
};

using TBrowserCommand = std::function<void(const TCommandTarget& target, const QString& parameter)>;

const QHash<QString, TBrowserCommand>& BrowserCommands() {
  using T = const TCommandTarget&;
  using P = const QString&;
  static const QHash<QString, TBrowserCommand> commands = {
      {QStringLiteral("Back"), [](T t, P) { t.web.GoBack(); }},
      {QStringLiteral("Cancel"), [](T t, P) { t.web.Stop(); }},
      {QStringLiteral("Forward"), [](T t, P) { t.web.GoForward(); }},
      {QStringLiteral("Navigate Local"), [](T t, P p) { t.web.Navigate(LocalPage(p, t.folders)); }},
      {QStringLiteral("Navigate to Target"), [](T t, P p) { t.web.Navigate(p); }},
      {QStringLiteral("Open"), [](T t, P) { OpenFile(t.window, t.web); }},
      {QStringLiteral("Refresh"), [](T t, P) { t.web.Refresh(); }},
  };
  return commands;
}

}  // namespace

bool RunBrowserCommand(TEmbeddedWB& web, QWidget* window, const TDesignFolders& folders,
                       const QString& command, const QString& parameter) {
  // Names match exactly, case included. An unknown name gives an empty function, which tests
  // false.
  const auto run = BrowserCommands().value(command);
  if (!run) return false;
  run(TCommandTarget{web, window, folders}, parameter);
  return true;
}
