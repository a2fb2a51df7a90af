#include "TKVBuilder.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QResizeEvent>

#include "DesignFile.h"
#include "TBMainWeb.h"
#include "TEmbeddedWB.h"
#include "Trace.h"

int TKVBuilder::BuilderCount = 0;

namespace {

const QString kDesignFile = QStringLiteral("Config.KEL");

// Blanks and control characters count as nothing at either end.
QString TrimmedOfControls(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first].unicode() <= 0x20) ++first;
  while (last > first && text[last - 1].unicode() <= 0x20) --last;
  return text.mid(first, last - first);
}

}  // namespace

TKVBuilder::TKVBuilder(QWidget* owner) : TKelForm(owner) {
  BuildForm();
  Loaded();
  ++BuilderCount;
  CreateDesignParts(Web, this);
  Web->SetBrowserName(MainWeb->Name());
  LoadDesign(kDesignFile);
  Trace("design", {{"file", kDesignFile},
                   {"lines", QString::number(LastLoad.lines)},
                   {"scrambled", QString::number(LastLoad.scrambled ? 1 : 0)},
                   {"modulus", QString::number(LastLoad.modulus)},
                   {"objects", QString::number(Objects.Count())},
                   {"states", QString::number(States.Count())}});
}

void TKVBuilder::BuildForm() {
  setObjectName(QStringLiteral("KVBuilder"));
  setWindowTitle(QStringLiteral("KVBuilder"));
  QFont formFont = font();
  formFont.setPixelSize(11);
  setFont(formFont);
  setGeometry(224, 149, 758, 494);

  WebPanel = new QWidget(this);
  WebPanel->setObjectName(QStringLiteral("WebPanel"));
  WebPanel->setGeometry(280, 176, 353, 281);
  webPanelMargins_ = QMargins(280, 176, 758 - 280 - 353, 494 - 176 - 281);
  auto* row = new QHBoxLayout(WebPanel);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  FavoritesListView = new QListWidget(WebPanel);
  FavoritesListView->setFixedWidth(0);
  FavoritesSplitter = new QWidget(WebPanel);
  FavoritesSplitter->setFixedWidth(0);
  FavoritesSplitter->setCursor(Qt::SplitHCursor);
  Web = new TEmbeddedWB(WebPanel);
  row->addWidget(FavoritesListView);
  row->addWidget(FavoritesSplitter);
  row->addWidget(Web, 1);
}

void TKVBuilder::Loaded() {
  if (BuilderCount != 0) return;
  // The user-agent line is taken as it stands in the file, before any
  // unscrambling; the last one wins.
  const TDesignLines raw = TDesignLines::Split(ReadDesignBytes(kDesignFile));
  QString userAgent;
  bool found = false;
  for (int i = 0; i < raw.Count(); ++i) {
    const QString line = raw.Line(i);
    if (KeyOf(line) == QLatin1String("UserAgent")) {
      userAgent = ValueOf(line);
      found = true;
    }
  }
  if (found) Web->SetUserAgent(userAgent);
}

QWidget* TKVBuilder::FindControl(const QString& name) const {
  if (name == QLatin1String("Main Dialog")) return const_cast<TKVBuilder*>(this);
  if (name == QLatin1String("Main Web")) return Web;
  return TDesignHost::FindControl(name);
}

void TKVBuilder::showEvent(QShowEvent* event) {
  TKelForm::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TKVBuilder::resizeEvent(QResizeEvent* event) {
  TKelForm::resizeEvent(event);
  WebPanel->setGeometry(rect().marginsRemoved(webPanelMargins_));
}

void TKVBuilder::FormShow() {
  // The window is a bare rectangle that only its skin and region shape; it
  // has been borderless since it was made, since Qt cannot take the frame off
  // a shown window without making it anew.
  Graphic->SetSliced(true);
  // Only the first window of the process opens the start page; a window
  // opened for a page gets its page from the browser that asked for it.
  if (BuilderCount == 1) OpenStartPage();
}

void TKVBuilder::OpenStartPage() {
  const QStringList parameters = QCoreApplication::arguments().mid(1);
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
