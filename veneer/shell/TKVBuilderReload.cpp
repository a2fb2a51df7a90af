// Reading the design again into the running window, for a designer who
// edits it while the browser shows it.
#include <QHash>
#include <QLabel>
#include <algorithm>
#include <cstdio>

#include "base/DesignErrors.h"
#include "base/Trace.h"
#include "design/DesignFile.h"
#include "design/DesignLoader.h"
#include "design/StateRequest.h"
#include "design/TDesignModel.h"
#include "objects/TBEdit.h"
#include "objects/TBMainDialog.h"
#include "objects/TBMainWeb.h"
#include "objects/TBPanel.h"
#include "objects/TBState.h"
#include "objects/TBToolWeb.h"
#include "objects/TBWebView.h"
#include "shell/TKVBuilder.h"
#include "skin/KUtilities.h"
#include "web/TEmbeddedWB.h"

namespace {

// The state a design read anew comes up in.
QString StateAfterReload(const TDesignHost& design, const QString& current) {
  if (!current.isEmpty() && design.States.Find(StateNameOf(current))) return current;
  return design.MainDialog->NormalState;
}

// The states a design read anew comes up in, in order: the normal state
// first, as at a start, then the state that was on.
QStringList StatesAfterReload(const TDesignHost& design, const QString& current) {
  const QString normal = design.MainDialog->NormalState;
  const QString after = StateAfterReload(design, current);
  return after == normal ? QStringList{normal} : QStringList{normal, after};
}

// Reads the design as the window would, in a model without a window, so
// that an error is found before anything of the running design goes.
QByteArray ReadGoodDesign(const QString& file, const QString& current,
                          const TDesignFolders& folders) {
  QByteArray bytes = ReadDesignBytes(file);
  TDesignModel design;
  design.Folders = folders;
  LoadDesign(design, file, bytes);
  for (const QString& name : StatesAfterReload(design, current))
    if (const TBState* state = design.States.Find(StateNameOf(name)))
      ApplyStateRecords(design, *state);
  return bytes;
}

// Controls made into a window that is shown stay hidden until shown: a
// window shows its controls as it first appears, and a design read anew
// makes them after that. Those hidden on purpose stay hidden.
void ShowBuiltControls(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>())
    if (!control->isWindow() && control->isHidden() &&
        !control->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
        control->parentWidget()->isVisible())
      control->show();
}

// What each kept page said last: its title and status text, by browser.
using TPagesSaid = QHash<const TEmbeddedWB*, QPair<QString, QString>>;

TPagesSaid PagesSaid(const TDesignHost& design) {
  TPagesSaid said;
  design.ForEachObject<TBWebView>([&said](const TBWebView& view) {
    if (view.Browser) said.insert(view.Browser, {view.LastTitle, view.LastStatusText});
  });
  return said;
}

void TraceReload(bool ok, const QString& reason) {
  Trace("reload", {{"ok", ok ? "1" : "0"}, {"reason", reason}});
}

}  // namespace

void TKVBuilder::ReloadDesign(const QString& changed) {
  const QString file = LastLoad.file;
  const QString state = CurrentState;
  // Images are read from their files again: they may be what changed.
  MediaList.Forget();
  QByteArray bytes;
  try {
    bytes = ReadGoodDesign(file, state, Folders);
  } catch (const EDesignError& error) {
    ShowReloadError(error.Message());
    return;
  }
  const QPoint place = pos();
  const TPagesSaid said = PagesSaid(*this);
  ClearDesign();
  QSet<TEmbeddedWB*> kept;
  for (const QPointer<TEmbeddedWB>& browser : std::as_const(spareBrowsers_))
    if (browser) kept.insert(browser);
  CreateDesignParts();
  try {
    LoadDesign(*this, file, std::move(bytes));
    Orderer.Apply();
    if (MainDialog->Width > 0 && MainDialog->Height > 0)
      resize(MainDialog->Width, MainDialog->Height);
    move(place);
    for (const QString& name : StatesAfterReload(*this, state)) SetState(name);
  } catch (const EDesignError& error) {
    // Read once already without an error; what was built stays.
    ShowReloadError(error.Message());
    return;
  }
  // Browsers the new design has no tool web view for go.
  for (const QPointer<TEmbeddedWB>& browser : std::as_const(spareBrowsers_)) delete browser;
  spareBrowsers_.clear();
  ShowPanels();
  OpenToolWebStartPages(kept);
  // Once the window's tool pages are open, a new view opens its page at once.
  if (toolPagesOpen_)
    ForEachObject<TBToolWeb>([&kept](TBToolWeb& view) {
      if (view.Browser && !kept.contains(view.Browser)) view.Browser->OpenPages();
    });
  ShowBuiltControls(*this);
  ForEachObject<TBPanel>([](TBPanel& panel) {
    if (QWidget* window = panel.Control(); window && window->isWindow()) ShowBuiltControls(*window);
  });
  // The tool web views' pages first, the main one's last: the labels they
  // all reach show the main page's title and status.
  const auto repeat = [&said](TBWebView& view) {
    const auto kept = said.find(view.Browser);
    if (kept != said.end()) view.RepeatPage(kept->first, kept->second);
  };
  ForEachObject<TBToolWeb>(repeat);
  if (MainWeb) repeat(*MainWeb);
  if (reloadError_) reloadError_->hide();
  TraceReload(true, changed);
  TraceWindow();
}

void TKVBuilder::ClearDesign() {
  // Remembered texts are written before their edits go.
  ForEachObject<TBEdit>([](TBEdit& edit) {
    if (edit.Style == QLatin1String("Registry Buffered")) edit.SaveEditText();
  });
  ForEachObject<TBToolWeb>([this](TBToolWeb& view) {
    if (!view.Browser) return;
    view.Browser->setParent(holder_);
    spareBrowsers_ << view.Browser;
  });
  // Every control the design made: on the window, on its panels and in the
  // holder. The window's own browsing area stays, and so does its page.
  const QSet<QWidget*> spare(spareBrowsers_.cbegin(), spareBrowsers_.cend());
  QList<QPointer<QWidget>> controls;
  for (int i = 0; i < Objects.Count(); ++i)
    if (QWidget* control = Objects.Object(i)->Control()) controls << control;
  for (QWidget* held : holder_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    controls << held;
  for (const QPointer<QWidget>& control : std::as_const(controls))
    if (control && control != this && control != Web && !spare.contains(control))
      delete control.data();
  // Actions, hooks and states belong to the window as the objects do.
  qDeleteAll(findChildren<TBKel*>(Qt::FindDirectChildrenOnly));
  delete Bitmaps;
  Objects = TNamedList<TBKel>();
  States = TNamedList<TBState>();
  MainWeb = nullptr;
  MainDialog = nullptr;
  Bitmaps = nullptr;
  Orderer.Clear();
  CurrentState.clear();
  // The skin is read again even under the same name.
  Graphic->SetFileName(QString());
}

void TKVBuilder::ShowReloadError(const QString& text) {
  std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  TraceReload(false, text);
  if (!reloadError_) {
    reloadError_ = new QLabel(this);
    reloadError_->setObjectName(QStringLiteral("ReloadError"));
    reloadError_->setWordWrap(true);
    reloadError_->setMargin(4);
    reloadError_->setStyleSheet(
        QStringLiteral("background: #ffffc0; color: #000000; border: 1px solid #806000;"));
  }
  reloadError_->setText(text);
  reloadError_->setFixedWidth(std::max(width() - 8, 40));
  reloadError_->adjustSize();
  reloadError_->move(4, 4);
  reloadError_->show();
  reloadError_->raise();
}
