#include "shell/TKVBuilder.h"

#include <QCloseEvent>
#include <QTimer>
#include <utility>

#include "base/DesignErrors.h"
#include "base/SpareCores.h"
#include "base/Trace.h"
#include "base/Windows1252.h"
#include "design/DesignFile.h"
#include "design/DesignLoader.h"
#include "objects/RememberedTexts.h"
#include "objects/TBAction.h"
#include "objects/TBEdit.h"
#include "objects/TBMainDialog.h"
#include "objects/TBMainWeb.h"
#include "objects/TBPanel.h"
#include "objects/TBToolWeb.h"
#include "shell/CommandLine.h"
#include "shell/FocusOrder.h"
#include "shell/KeyboardShortcuts.h"
#include "shell/PageClosing.h"
#include "shell/ProgramStart.h"
#include "skin/TAnchoring.h"
#include "skin/UKelFrame.h"
#include "skin/WavePlay.h"
#include "web/GlShareContext.h"
#include "web/TEmbeddedWB.h"
#include "web/TWebPanel.h"

int TKVBuilder::BuilderCount = 0;

namespace {

// Blanks and control characters count as nothing at either end.
QString TrimmedOfControls(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= 0x20) ++first;
  while (last > first && text[last - 1].unicode() <= 0x20) --last;
  return text.mid(first, last - first);
}

// The design is read by its full path, whatever the working folder is by
// then, and reported by the name it was given.
QByteArray ReadDesign(const TDesignFolders& folders) {
  try {
    return ReadDesignBytes(folders.File());
  } catch (const EDesignError& error) {
    throw EDesignError(folders.Name(), error.Line(), error.Reason());
  }
}

}  // namespace

TKVBuilder::TKVBuilder(const TDesignFolders& folders, QWidget* owner) : TKelForm(owner) {
  Folders = folders;
  Graphic->Folders = folders;
  // Read once: the user-agent line and the records come from the same bytes.
  // A design that cannot be read is reported before the engine starts.
  QByteArray design = ReadDesign(folders);
  BuildForm();
  AddKeyboardShortcuts(*this);
  pageClosing_ = new TPageClosing(this);
  connect(pageClosing_, &TPageClosing::Allowed, this, [this] {
    pagesLetClose_ = true;
    close();
  });
  Loaded(design);
  ++BuilderCount;
  CreateDesignParts();
  Web->SetBrowserName(MainWeb->Name());
  LoadDesign(*this, folders.Name(), std::move(design));
  Trace("design", {{"file", LastLoad.file},
                   {"lines", QString::number(LastLoad.lines)},
                   {"scrambled", QString::number(LastLoad.scrambled ? 1 : 0)},
                   {"modulus", QString::number(LastLoad.modulus)},
                   {"objects", QString::number(Objects.Count())},
                   {"states", QString::number(States.Count())}});
  if (MainDialog->AlwaysOnTop) setWindowFlag(Qt::WindowStaysOnTopHint);
}

void TKVBuilder::BuildForm() {
  setObjectName(QStringLiteral("KVBuilder"));
  setWindowTitle(QStringLiteral("KVBuilder"));
  QFont formFont = font();
  formFont.setPixelSize(11);
  setFont(formFont);
  setGeometry(224, 149, 758, 494);

  webPanel_ = new TWebPanel(this);
  webPanel_->setGeometry(280, 176, 353, 281);
  TAnchoring::Of(this).Anchor(webPanel_, TAnchors{true, true, true, true});
  Web = webPanel_->Web;
  connect(this, &TZSurface::MouseDown, this, &TKVBuilder::StartMoveItemLayer);
  holder_ = new QWidget(this);
  holder_->setObjectName(QStringLiteral("ControlHolder"));
  holder_->hide();

  StartSound = new TPlayerWave(this);
  StartSound->Folders = Folders;
  StartSound->Async = true;
  EndSound = new TPlayerWave(this);
  EndSound->Folders = Folders;
}

void TKVBuilder::Loaded(const QByteArray& design) {
  if (BuilderCount != 0) return;
  // The user-agent line is taken as it stands in the file, before any
  // unscrambling; the last one wins.
  const std::optional<QByteArrayView> userAgent = LastLineStartingWith(design, "UserAgent=");
  if (userAgent) Web->SetUserAgent(DecodeWindows1252(*userAgent));
}

TBMainWeb* TKVBuilder::CreateMainWeb() {
  return new TBMainWeb(*this, Web, webPanel_);
}

TBToolWeb* TKVBuilder::CreateToolWeb() {
  // A browser that a design read before left behind, else a new one.
  while (!spareBrowsers_.isEmpty())
    if (TEmbeddedWB* kept = spareBrowsers_.takeFirst()) return new TBToolWeb(*this, kept);
  return new TBToolWeb(*this, new TEmbeddedWB(holder_));
}

QWidget* TKVBuilder::FindControl(const QString& name) const {
  if (name == kMainDialogName) return const_cast<TKVBuilder*>(this);
  if (name == kMainWebName) return Web;
  return TDesignHost::FindControl(name);
}

void TKVBuilder::setVisible(bool visible) {
  const bool showing = visible && !isVisible();
  if (showing) FormShow();
  TKelForm::setVisible(visible);
  if (!showing) return;
  ShowPanels();
  // A window that the window system never lets paint (covered, or on
  // another desktop) still gets its pages.
  QTimer::singleShot(kFirstFrameLatestMs, this, &TKVBuilder::StartEngines);
}

bool TKVBuilder::focusNextPrevChild(bool next) {
  return MoveFocus(*this, next) || TKelForm::focusNextPrevChild(next);
}

void TKVBuilder::closeEvent(QCloseEvent* event) {
  // Pages are asked first (a beforeunload handler may ask the user); the
  // close handling runs once every page lets the window close.
  const QList<TEmbeddedWB*> pages = PagesToAsk();
  if (!std::exchange(pagesLetClose_, false) && !TPageClosing::NoneToAsk(pages)) {
    event->ignore();
    pageClosing_->Ask(pages);
    return;
  }
  FormClose();
  TKelForm::closeEvent(event);
  if (event->isAccepted()) emit Closed();
}

void TKVBuilder::FormShow() {
  // The window is a bare rectangle that only its skin and region shape; it
  // has been borderless since it was made, since Qt cannot take the frame off
  // a shown window without making it anew.
  Graphic->SetSliced(true);
  Orderer.Apply();
  StartSound->WaveName = MainDialog->StartSound;
  EndSound->WaveName = MainDialog->ExitSound;
  // The sound plays once the window is on screen (StartEngines).
  // Only the first window of the process opens the start page; a window
  // opened for a page gets its page from the browser that asked for it.
  // The pages are asked for now and open once the engine runs.
  if (BuilderCount == 1) OpenStartPage();
  OpenToolWebStartPages();
  // A design without a size keeps the window's own; a window of no size
  // could not be seen or reached.
  if (MainDialog->Width > 0 && MainDialog->Height > 0)
    resize(MainDialog->Width, MainDialog->Height);
  if (MainDialog->Place == TBMainDialog::TPlace::ScreenCenter) MainDialog->PlaceWindow();
  try {
    SetState(MainDialog->NormalState);
  } catch (const EDesignError& error) {
    ReportDesignError(error);
    return;
  }
  if (MainDialog->Place == TBMainDialog::TPlace::Maximized)
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TKVBuilder::paintEvent(QPaintEvent* event) {
  TKelForm::paintEvent(event);
  if (framePainted_) return;
  framePainted_ = true;
  // The frame reaches the screen when the paint returns; what follows waits
  // for that.
  QTimer::singleShot(0, this, &TKVBuilder::StartEngines);
}

void TKVBuilder::StartEngines() {
  if (std::exchange(enginesStarted_, true)) return;
  TraceWindow();
  // The start sound goes with the window as it appears, while the OpenGL
  // context that the engine needs is made beside it.
  MakeGlShareContextBeside();
  if (StartSound->WaveName != kNoSound) StartSound->Play();
  Web->OpenPages();
  // A window opened for a page gets that page from the browser that asked
  // for it: there is no start page to wait for. With cores to spare, the
  // tool web views' page processes start beside the main page's.
  if (BuilderCount != 1 || StartsHaveSpareCores()) {
    QTimer::singleShot(0, this, &TKVBuilder::OpenToolWebPages);
    return;
  }
  connect(Web, &TEmbeddedWB::loadFinished, this, &TKVBuilder::OpenToolWebPages,
          Qt::SingleShotConnection);
  // Counted from here, when the engine runs: on a loaded machine its own
  // start can take longer than the whole wait.
  QTimer::singleShot(kToolPagesLatestMs, this, &TKVBuilder::OpenToolWebPages);
}

void TKVBuilder::OpenToolWebPages() {
  if (std::exchange(toolPagesOpen_, true)) return;
  ForEachObject<TBToolWeb>([](TBToolWeb& view) {
    if (view.Browser) view.Browser->OpenPages();
  });
}

QList<TEmbeddedWB*> TKVBuilder::PagesToAsk() const {
  QList<TEmbeddedWB*> pages{Web};
  ForEachObject<TBToolWeb>([&pages](TBToolWeb& view) {
    if (view.Browser) pages << view.Browser;
  });
  return pages;
}

void TKVBuilder::FormClose() {
  // Remembered texts are written once more as the window goes.
  ForEachObject<TBEdit>([](TBEdit& edit) {
    if (edit.Kind == TBEdit::TKind::Remembered) edit.SaveEditText();
  });
  TRememberedTexts::Store().Write();
  if (EndSound->WaveName != kNoSound) EndSound->Play();
}

void TKVBuilder::OpenStartPage() {
  const QStringList& parameters = ProgramCommandLine().parameters;
  if (parameters.size() >= 2) {
    Web->Navigate(parameters.first());
    return;
  }
  const QString startPage = MainWeb->StartPageUrl();
  if (TrimmedOfControls(startPage).isEmpty())
    Web->GoHome();
  else
    Web->Navigate(startPage);
}

void TKVBuilder::OpenToolWebStartPages(const QSet<TEmbeddedWB*>& kept) {
  ForEachObject<TBToolWeb>([&kept](TBToolWeb& view) {
    const QString startPage = view.StartPageUrl();
    if (!view.Browser || kept.contains(view.Browser) || TrimmedOfControls(startPage).isEmpty())
      return;
    view.SkipForward = true;
    view.Browser->Navigate(startPage);
  });
}

void TKVBuilder::TraceWindow() {
  const QRect g = geometry();
  Trace("window", {{"x", QString::number(g.x())},
                   {"y", QString::number(g.y())},
                   {"w", QString::number(g.width())},
                   {"h", QString::number(g.height())}});
}
