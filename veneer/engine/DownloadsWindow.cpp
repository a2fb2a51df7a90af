/*
 * Lists downloads in a single window, newest on top. Add wraps a request in a TDownloadRow, which
 * follows the request's signals: Update redraws the progress, and OnEnded settles the row and
 * emits Ended. Add listens to that signal to give a desktop notice when the user is elsewhere. A
 * row traces its download when it is made and when it ends.
 */
#include "engine/DownloadsWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineDownloadRequest>

#include "base/Trace.h"
#include "engine/DesktopNotice.h"

namespace {

// Sizes use powers of 1000 and one decimal: 1500 bytes read as 1.5 kB in an English locale.
QString Size(qint64 bytes) {
  return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// The default covers both a request not yet accepted and one in progress.
const char* StateWord(QWebEngineDownloadRequest::DownloadState state) {
  switch (state) {
    case QWebEngineDownloadRequest::DownloadCompleted:
      return "finished";
    case QWebEngineDownloadRequest::DownloadCancelled:
      return "cancelled";
    case QWebEngineDownloadRequest::DownloadInterrupted:
      return "failed";
    default:
      return "started";
  }
}

void TraceDownload(const QWebEngineDownloadRequest& download, const QString& path) {
  Trace("download", {{"name", download.downloadFileName()},
                     {"path", path},
                     {"state", StateWord(download.state())}});
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

// The path is put together once, here, and serves the buttons and the traces from then on. The
// request's folder and file name must therefore be final before the row is made.
TDownloadRow::TDownloadRow(QWebEngineDownloadRequest* download, QWidget* parent)
    : QFrame(parent),
      download_(download),
      path_(QDir(download->downloadDirectory()).filePath(download->downloadFileName())),
      name_(new QLabel(download->downloadFileName(), this)),
      progress_(new QProgressBar(this)),
      info_(new QLabel(this)),
      cancel_(Button(QStringLiteral("Cancel"), "Cancel", this)),
      open_(Button(QStringLiteral("Open"), "Open", this)),
      show_(Button(QStringLiteral("Show in Folder"), "ShowInFolder", this)) {
  setFrameShape(QFrame::StyledPanel);
  name_->setObjectName(QStringLiteral("Name"));
  progress_->setObjectName(QStringLiteral("Progress"));
  info_->setObjectName(QStringLiteral("Info"));
  // The name can come from the site, and a label left to detect the format itself would render
  // markup in it.
  name_->setTextFormat(Qt::PlainText);
  auto* column = new QVBoxLayout;
  column->addWidget(name_);
  column->addWidget(progress_);
  column->addWidget(info_);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cancel_);
  buttons->addWidget(open_);
  buttons->addWidget(show_);
  auto* row = new QHBoxLayout(this);
  row->addLayout(column, 1);
  row->addLayout(buttons);
  // There is nothing complete to open yet; OnEnded shows both buttons when the download succeeds.
  open_->hide();
  show_->hide();
  // The speed is an average counted from this moment.
  since_.start();
  // Cancelling goes to the request alone. The row changes when the request reports that it has
  // finished, the same way as for any other end.
  connect(cancel_, &QPushButton::clicked, download, &QWebEngineDownloadRequest::cancel);
  // The file is the user's to open: a click on Open is what asks for it.
  connect(open_, &QPushButton::clicked, this,
          [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(path_)); });
  connect(show_, &QPushButton::clicked, this, [this] {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path_).absolutePath()));
  });
  connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, &TDownloadRow::Update);
  connect(download, &QWebEngineDownloadRequest::totalBytesChanged, this, &TDownloadRow::Update);
  // Finished is set after the last state's change.
  connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, &TDownloadRow::OnEnded);
  TraceDownload(*download, path_);
  Update();
}

QString TDownloadRow::Arrived() const {
  const qint64 received = download_->receivedBytes();
  const qint64 total = download_->totalBytes();
  // At least one millisecond, so that the division below cannot be by zero. As an example, 5000000
  // bytes after 2000 ms give 2500000 bytes a second, shown as 2.5 MB/s.
  const qint64 ms = std::max<qint64>(since_.elapsed(), 1);
  const QString speed = Size(received * 1000 / ms) + QStringLiteral("/s");
  return total > 0 ? QStringLiteral("%1 of %2, %3").arg(Size(received), Size(total), speed)
                   : QStringLiteral("%1, %2").arg(Size(received), speed);
}

void TDownloadRow::Update() {
  if (!download_) return;
  const qint64 total = download_->totalBytes();
  if (total > 0) {
    progress_->setRange(0, 100);
    // Multiplying before dividing keeps the percentage in whole numbers: 3 of 8 bytes give 300 / 8
    // = 37.
    progress_->setValue(static_cast<int>(download_->receivedBytes() * 100 / total));
  } else {
    progress_->setRange(0, 0);  // busy, of unknown length
  }
  // Once the download has finished, the text belongs to OnEnded, and a late byte count must not
  // overwrite it.
  if (!download_->isFinished()) info_->setText(Arrived());
}

void TDownloadRow::OnEnded() {
  if (!download_ || !download_->isFinished()) return;
  const auto state = download_->state();
  const bool finished = state == QWebEngineDownloadRequest::DownloadCompleted;
  cancel_->hide();
  // A download of unknown length still has the busy range of 0 to 0 here; a real range stops the
  // animation.
  progress_->setRange(0, 100);
  progress_->setValue(finished ? 100 : 0);
  open_->setVisible(finished);
  show_->setVisible(finished);
  if (finished)
    info_->setText(Size(download_->receivedBytes()));
  else if (state == QWebEngineDownloadRequest::DownloadCancelled)
    info_->setText(QStringLiteral("Cancelled"));
  else
    info_->setText(QStringLiteral("Failed: ") + download_->interruptReasonString());
  TraceDownload(*download_, path_);
  // Emitted last, so that listeners find the row settled and the end already traced.
  emit Ended(finished);
}

TDownloadsWindow& TDownloadsWindow::Instance() {
  // The pointer turns null when the window is destroyed, and the next call then makes a new one.
  static QPointer<TDownloadsWindow> window;
  if (!window) {
    window = new TDownloadsWindow;
    // The window has no parent to delete it. Doing so on quitting destroys it while the
    // application object still exists.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.data(), &QObject::deleteLater);
  }
  return *window;
}

TDownloadsWindow::TDownloadsWindow() : rows_(new QVBoxLayout) {
  setObjectName(QStringLiteral("Downloads"));
  setWindowTitle(QStringLiteral("Downloads"));
  // A list left open does not keep the program running, nor take the
  // focus from the page when it comes up.
  setAttribute(Qt::WA_QuitOnClose, false);
  setAttribute(Qt::WA_ShowWithoutActivating);
  auto* list = new QWidget;
  // Rows are inserted above this stretch, which takes up the spare height and keeps them packed at
  // the top.
  rows_->addStretch();
  list->setLayout(rows_);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(list);
  // Lets the list follow the width of the area and grow as rows are added.
  scroll->setWidgetResizable(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  resize(420, 300);
}

void TDownloadsWindow::Add(QWebEngineDownloadRequest* download, QWidget* near) {
  auto* row = new TDownloadRow(download, this);
  // The layout moves the row from this window into the scrolled list, which becomes its parent.
  rows_->insertWidget(0, row);
  // The captured row is itself the sender, so it exists whenever this runs. A notice is given only
  // for a success, and only while no window of the program is active.
  connect(row, &TDownloadRow::Ended, this, [row](bool finished) {
    if (finished && !QApplication::activeWindow())
      ShowDesktopNotice(QStringLiteral("Download finished"), QFileInfo(row->Path()).fileName());
  });
  // First shown in the corner of the screen, beside the page rather than
  // on it; where the user puts it, it stays.
  if (!placed_ && near && near->screen()) {
    // Without a screen to go by, placed_ stays false and the next download tries again.
    const QRect screen = near->screen()->availableGeometry();
    // On a 1920 by 1080 screen with nothing reserved, a window of 420 by 300 goes to 1919 - 420 =
    // 1499 and 1079 - 300 = 779.
    move(screen.right() - frameGeometry().width(), screen.bottom() - frameGeometry().height());
    placed_ = true;
  }
  show();
  raise();
}
