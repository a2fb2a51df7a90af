/*
 * Builds the installer's fixed-size window and runs the job its buttons ask for. The constructor
 * stacks the pages in the order of TPage, then lets IsInstallMode decide which one shows first. A
 * click on Install or Uninstall runs the matching package function within the same call and hands
 * the failures it returns to Finish, which turns to the done page or to the failure page. The
 * pages are built once and live as long as the window, so a change of page is only a change of
 * index.
 */
#include "Installer.h"

#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <exception>

namespace {

// The pages get what the two panels leave: 299 - 91 - 19 = 189 pixels. Their contents sit at fixed
// positions, the buttons ending at 146 + 25 = 171, so a change here must keep them inside.
constexpr int kWidth = 477;
constexpr int kHeight = 299;
constexpr int kTopHeight = 91;
constexpr int kBottomHeight = 19;
// A copy that fails everywhere fails once per file; the first ones say enough.
constexpr int kMaxListedSteps = 200;

// Sized in pixels, not points, to fit the fixed pixel geometry of the widgets.
QFont PixelFont(const QFont& base, int pixels, bool bold) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFrame* WhitePanel(QWidget* parent, const QRect& geometry) {
  auto* panel = new QFrame(parent);
  panel->setGeometry(geometry);
  panel->setFrameShape(QFrame::Box);
  // A child widget does not fill its own background by default; without this the white palette
  // colour would not show.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, Qt::white);
  panel->setPalette(palette);
  return panel;
}

}  // namespace

TForm1::TForm1(const QString& ownFolder, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ownFolder_(ownFolder) {
  setWindowTitle(InstallNames::kShortcut);
  setFixedSize(kWidth, kHeight);
  setFont(PixelFont(font(), 11, false));

  QFrame* top = WhitePanel(this, QRect(0, 0, kWidth, kTopHeight));
  auto* banner = new QLabel(top);
  banner->setPixmap(QPixmap(QStringLiteral(":/install/banner.png")));
  // The label reaches past its panel, to 290 + 199 = 489 of 477 across and from -5 to 102 of 91
  // down; a child is clipped to its parent, so the picture's edges are cut off.
  banner->setGeometry(290, -5, 199, 107);
  StaticText1 = new QLabel(top);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setFont(PixelFont(font(), 16, true));
  StaticText1->move(25, 29);

  PageControl1 = new QStackedWidget(this);
  PageControl1->setGeometry(0, kTopHeight, kWidth, kHeight - kTopHeight - kBottomHeight);
  // The order of the addWidget calls gives the pages their indexes, so it must match TPage: this
  // one is 0 (pgInstall), FailedPage is 4 (pgFailed).
  PageControl1->addWidget(
      TextPage({tr("This will install"), tr("Vrumble Browser"), tr("on your computer!"), QString(),
                tr("Click 'Install' to proceed...")},
               tr("Cancel"), tr("Install"), &TForm1::Button2Click));
  PageControl1->addWidget(DonePage(tr("Installation finished!")));
  PageControl1->addWidget(
      TextPage({tr("Do you want to remove"), tr("Vrumble Browser"), tr("from your computer?"),
                QString(), tr("Click 'Uninstall' to proceed...")},
               tr("Cancel"), tr("Uninstall"), &TForm1::Button5Click));
  PageControl1->addWidget(DonePage(tr("Uninstall successful")));
  PageControl1->addWidget(FailedPage());
  WhitePanel(this, QRect(0, kHeight - kBottomHeight, kWidth, kBottomHeight));

  const bool install = IsInstallMode(ownFolder_);
  StaticText1->setText(install ? tr("Installation") : tr("Uninstallation"));
  // No layout manages the label, so it must be resized by hand once its text is set.
  StaticText1->adjustSize();
  PageControl1->setCurrentIndex(install ? pgInstall : pgUninstall);

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

int TForm1::Page() const {
  return PageControl1->currentIndex();
}

QString TForm1::Heading() const {
  return StaticText1->text();
}

QPushButton* TForm1::Button(QWidget* page, const QString& text, int x) {
  auto* button = new QPushButton(text, page);
  button->setGeometry(x, 146, 75, 25);
  return button;
}

QWidget* TForm1::TextPage(const QStringList& lines, const QString& cancelName,
                          const QString& goName, void (TForm1::*go)()) {
  // The page has no parent until addWidget takes it over; its children belong to it from the
  // start.
  auto* page = new QWidget;
  auto* text = new QPlainTextEdit(lines.join(QLatin1Char('\n')), page);
  text->setGeometry(25, 29, 424, 102);
  text->setReadOnly(true);
  text->setFrameShape(QFrame::NoFrame);
  text->setFont(PixelFont(font(), 13, false));
  // Lets the page's background show through, so that the box looks like plain text.
  text->viewport()->setAutoFillBackground(false);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(Button(page, cancelName, 290), &QPushButton::clicked, this, &QWidget::close);
  connect(Button(page, goName, 376), &QPushButton::clicked, this, go);
  return page;
}

QWidget* TForm1::DonePage(const QString& text) {
  auto* page = new QWidget;
  auto* label = new QLabel(text, page);
  label->setFont(PixelFont(font(), 13, true));
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setGeometry(0, 40, kWidth, 20);
  connect(Button(page, tr("Exit"), 378), &QPushButton::clicked, this, &QWidget::close);
  return page;
}

QWidget* TForm1::FailedPage() {
  auto* page = new QWidget;
  failedHeading_ = new QLabel(page);
  failedHeading_->setFont(PixelFont(font(), 13, true));
  failedHeading_->setGeometry(25, 8, kWidth - 50, 20);
  failedSteps_ = new QPlainTextEdit(page);
  failedSteps_->setObjectName(QStringLiteral("FailedSteps"));
  failedSteps_->setGeometry(25, 32, kWidth - 50, 106);
  failedSteps_->setReadOnly(true);
  connect(Button(page, tr("Exit"), 378), &QPushButton::clicked, this, &QWidget::close);
  return page;
}

void TForm1::Finish(const TFailedSteps& failed, TPage done, const QString& heading) {
  if (failed.isEmpty()) {
    PageControl1->setCurrentIndex(done);
    return;
  }
  QStringList lines;
  // With 250 failures this writes 200 lines and the one below adds "... and 50 more."
  for (const TFailedStep& step : failed.mid(0, kMaxListedSteps))
    lines << tr("%1: %2").arg(QDir::toNativeSeparators(step.path), step.reason);
  if (failed.size() > kMaxListedSteps)
    lines << tr("... and %n more.", nullptr, int(failed.size() - kMaxListedSteps));
  failedHeading_->setText(heading);
  failedSteps_->setPlainText(lines.join(QLatin1Char('\n')));
  PageControl1->setCurrentIndex(pgFailed);
}

void TForm1::Button2Click() {
  TFailedSteps failed;
  // A platform error while making a shortcut stops here; the page stays.
  try {
    failed = InstallPackage(ownFolder_);
  } catch (const std::exception& error) {
    QMessageBox::critical(this, windowTitle(), QString::fromLocal8Bit(error.what()));
    return;
  }
  Finish(failed, pgInstalled, tr("These steps of the installation failed:"));
}

void TForm1::Button5Click() {
  Finish(UninstallPackage(), pgUninstalled, tr("These steps of the uninstallation failed:"));
}
