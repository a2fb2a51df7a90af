#include "objects/TBMainDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>
#include <functional>

#include "base/DesignErrors.h"
#include "base/TDesignLines.h"
#include "base/Trace.h"
#include "base/ValueForms.h"
#include "objects/PlaceKeys.h"
#include "objects/TDesignHost.h"
#include "skin/KUtilities.h"
#include "skin/TBitmap32.h"
#include "skin/UKelForm.h"
#include "skin/WindowMoving.h"
#include "web/DefaultClients.h"

TBMainDialog::TBMainDialog(TDesignHost& owner) : TBKel(owner) {}

TKelForm* TBMainDialog::Window() const {
  return Owner().MainForm();
}

namespace {

using M = TBMainDialog;
namespace K = KeyType;
const TKeyRule kMainDialogKeys[] = {
    Key<K::Extent, &M::OriginTop>("OTop", "0", "the skin's top on the screen, as designed"),
    Key<K::Extent, &M::OriginLeft>("OLeft", "0", "the skin's left on the screen, as designed"),
    Key<K::Extent, &M::InnerLeft>("ILeft", "0", "left edge of the inner rectangle"),
    Key<K::Extent, &M::InnerTop>("ITop", "0", "top edge of the inner rectangle"),
    Key<K::Extent, &M::InnerRight>("IRight", "0", "right edge of the inner rectangle"),
    Key<K::Extent, &M::InnerBottom>("IBottom", "0", "bottom edge of the inner rectangle"),
    Key<K::Boolean, &M::AlwaysOnTop>("AlwaysOnTop", "0", "the window stays above others"),
    Key<K::Picture, &M::Bitmap>("Bitmap", "", "the window's skin"),
    Key<K::Words<M::TPlace>, &M::SetPosition>("Position", "",
                                              "where the window goes on the screen"),
    Key<K::Colour, &M::SetInvisibleColor>("InvisibleColor", "",
                                          "the skin's colour that is cut out of the window"),
    Key<K::Sound, &M::StartSound>("StartSound", "<NoSound>", "played when the window comes up"),
    Key<K::Sound, &M::ExitSound>("ExitSound", "<NoSound>", "played when the window closes"),
    Key<K::Text, &M::NormalState>("NormalState", "",
                                  "the state applied at the start and when a page shows toolbars"),
    Key<K::Text, &M::PoppedState>("PoppedState", "",
                                  "the state applied when a page hides toolbars"),
};
const TKeyTable* const kMainDialogShared[] = {&kPlaceKeys<&M::Top, &M::Left>,
                                              &kSizeKeys<&M::Width, &M::Height>};

}  // namespace

const TKeyTable TBMainDialog::kKeys = KeyTable(kKind, kMainDialogKeys, kMainDialogShared);

void TBMainDialog::SetPosition(const QString& position, TPlace place) {
  Position = position;
  Place = place;
  // As the line is read, at the start and in a state alike.
  PlaceWindow();
}

void TBMainDialog::SetInvisibleColor(int color) {
  if (TKelForm* window = Window()) window->Graphic->SetTransparentColor(color);
}

void TBMainDialog::PlaceWindow() {
  if (!Window()) return;
  switch (Place) {
    case TPlace::Default:
      // Where the window system puts a new window: Qt leaves it to the
      // system for a window that was never given a place.
      Window()->setAttribute(Qt::WA_Moved, false);
      break;
    case TPlace::LikeDesigned:
      Window()->move(Left, Top);
      break;
    case TPlace::ScreenCenter:
      if (const QScreen* screen = Window()->screen()) {
        const QRect area = screen->geometry();
        Window()->move(area.x() + (area.width() - Window()->width()) / 2,
                       area.y() + (area.height() - Window()->height()) / 2);
      }
      break;
    case TPlace::UpperLeft:
      Window()->move(0, 0);
      break;
    case TPlace::Maximized:
      Window()->move(0, 0);
      Window()->setWindowState(Window()->windowState() | Qt::WindowMaximized);
      QCoreApplication::sendPostedEvents(Window(), QEvent::UpdateRequest);
      break;
    case TPlace::Other:
      break;
  }
}

void TBMainDialog::CloseWindow() {
  if (Window()) Window()->close();
}

void TBMainDialog::ToggleMaximize() {
  if (!Window()) return;
  // A window minimised from maximised is not maximised now: it is maximised.
  if (Window()->windowState() == Qt::WindowMaximized)
    Window()->showNormal();
  else
    Window()->showMaximized();
}

void TBMainDialog::MinimizeApplication() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible()) window->showMinimized();
}

void TBMainDialog::StartMove() {
  StartWindowMove(Window());
}

void TBMainDialog::StartResize() {
  StartWindowResize(Window());
}

void TBMainDialog::ExecProgram(const QString& path) {
  // A folder part is where the program starts, and only the file name is
  // opened there. The browser's own folder stays as it is, so windows opened
  // later still find their design and images.
  qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char(':')));
#ifndef Q_OS_WIN
  cut = std::max(cut, path.lastIndexOf(QLatin1Char('/')));
#endif
  const TDesignFolders& folders = Owner().Folders;
  QString file = path;
  QDir folder(folders.Start());
  if (cut >= 0) {
    folder.setPath(folders.Resolve(path.left(cut + 1)));
    file = path.mid(cut + 1);
  }
  const QFileInfo info(folders.Resolve(folder.filePath(file)));
  // A bare name that is no file here is a program on the search path, as
  // the system's shell would find it.
  if (cut < 0 && !info.exists()) {
    const QString program = QStandardPaths::findExecutable(file);
    if (!program.isEmpty()) QProcess::startDetached(program, {}, folder.absolutePath());
    return;
  }
  // A program is started; anything else opens with the program the desktop
  // gives its type. No shell reads the name.
  if (info.isFile() && info.isExecutable())
    QProcess::startDetached(info.absoluteFilePath(), {}, folder.absolutePath());
  else if (info.exists())
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool TBMainDialog::StartClient(const QString& kind, bool expandProgramFiles) {
  const TClientCommand command = DefaultClientCommand(kind, expandProgramFiles);
  if (command.program.isEmpty()) return false;
  QProcess::startDetached(command.program, command.arguments);
  return true;
}

bool TBMainDialog::ShowClient(const QString& kind) {
  return StartClient(kind, true);
}

void TBMainDialog::ShowAddressBook() {
  StartClient(QStringLiteral("Contacts"), false);
}

void TBMainDialog::ChangeStateByName(const QString& text) {
  try {
    Owner().ChangeState(text);
  } catch (const EDesignError& error) {
    // A state that cannot be applied ends quietly; what it changed so far stays.
    TraceError("state", error.Message(), error.Line());
  }
}

void TBMainDialog::SetStateByName(const QString& text) {
  try {
    Owner().SetState(text);
  } catch (const EDesignError& error) {
    TraceError("state", error.Message(), error.Line());
  }
}

void TBMainDialog::StateRecordRead() {
  TKelForm* window = Window();
  if (!window) return;
  window->Graphic->SetTransparency(trColorKey);
  window->SetRegionThreshold(100);
  window->SetShape(skAlpha);
  window->Graphic->SliceRect = TRect{InnerLeft, InnerTop, InnerRight, InnerBottom};
  window->Graphic->SetFileName(Bitmap);
  // The window shrinks no further than a stretchable middle of 2 pixels.
  const TBitmap32* skin = GetMedia(MediaList, Bitmap, Owner().Folders);
  // No larger than the window may be: a larger minimum would raise it.
  const QSize least(std::max(ExtentSum(skin->Width(), -InnerRight, InnerLeft, 2), 0),
                    std::max(ExtentSum(skin->Height(), -InnerBottom, InnerTop, 2), 0));
  window->setMinimumSize(least.boundedTo(window->maximumSize()));
}

namespace {

using TDialogCommand = std::function<void(TBMainDialog&, const QString& parameter)>;

// Commands of the main dialog; the parameter comes expanded.
const QHash<QString, TDialogCommand>& DialogCommands() {
  static const QHash<QString, TDialogCommand> commands = {
      {QStringLiteral("Change State"),
       [](TBMainDialog& d, const QString& p) { d.ChangeStateByName(p); }},
      {QStringLiteral("Exec Program"), [](TBMainDialog& d, const QString& p) { d.ExecProgram(p); }},
      {QStringLiteral("Exit"), [](TBMainDialog& d, const QString&) { d.CloseWindow(); }},
      {QStringLiteral("Maximize"), [](TBMainDialog& d, const QString&) { d.ToggleMaximize(); }},
      {QStringLiteral("Minimize"),
       [](TBMainDialog& d, const QString&) { d.MinimizeApplication(); }},
      {QStringLiteral("Move"), [](TBMainDialog& d, const QString&) { d.StartMove(); }},
      {QStringLiteral("Resize"), [](TBMainDialog& d, const QString&) { d.StartResize(); }},
      {QStringLiteral("Set State"), [](TBMainDialog& d, const QString& p) { d.SetStateByName(p); }},
      {QStringLiteral("Show Addressbook"),
       [](TBMainDialog& d, const QString&) { d.ShowAddressBook(); }},
      {QStringLiteral("Show Calendar"),
       [](TBMainDialog& d, const QString&) { d.ShowClient(QStringLiteral("Calendar")); }},
      {QStringLiteral("Show Internet Call"),
       [](TBMainDialog& d, const QString&) { d.ShowClient(QStringLiteral("Internet Call")); }},
      {QStringLiteral("Show Mail Client"),
       [](TBMainDialog& d, const QString&) { d.ShowClient(QStringLiteral("Mail")); }},
      {QStringLiteral("Show News Client"),
       [](TBMainDialog& d, const QString&) { d.ShowClient(QStringLiteral("News")); }},
  };
  return commands;
}

}  // namespace

bool TBMainDialog::RunCommand(const QString& command, const QString& parameter) {
  const auto run = DialogCommands().value(command);
  if (!run) return false;
  run(*this, parameter);
  return true;
}
