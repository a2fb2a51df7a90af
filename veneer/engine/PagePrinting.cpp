/*
 * Prints a browser's page to a printer or a PDF file, with one page layout kept per browser. Each
 * TPagePrinter is a child of its browser and ends with it. The engine prints after the call has
 * returned, so printers and file names are kept until its finished signals arrive.
 */
#include "engine/PagePrinting.h"

#include <QDir>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "base/FileNames.h"
#include "base/Trace.h"
#include "web/TEmbeddedWB.h"

TPagePrinter::TPagePrinter(QWidget* window, TEmbeddedWB* browser)
    : QObject(browser),
      window_(window),
      browser_(browser),
      // Portrait with margins of 19.05 mm, as the browser has always printed.
      layout_(QPageSize(QPageSize::A4), QPageLayout::Portrait,
              QMarginsF(19.05, 19.05, 19.05, 19.05), QPageLayout::Millimeter) {
  // Only a file recorded in printing_ is deleted on failure. A PDF that the page printed for
  // someone else is traced but left where it is.
  connect(browser_->page(), &QWebEnginePage::pdfPrintingFinished, this,
          [this](const QString& path, bool ok) {
            if (printing_.remove(path) && !ok) QFile::remove(path);
            Trace("print", {{"file", path}, {"ok", ok ? "1" : "0"}});
          });
}

// The window counts only in the call that makes the printer; later calls get the existing one with
// its first window.
TPagePrinter& TPagePrinter::Of(QWidget* window, TEmbeddedWB* browser) {
  if (auto* printer = browser->findChild<TPagePrinter*>(QString(), Qt::FindDirectChildrenOnly))
    return *printer;
  return *new TPagePrinter(window, browser);
}

QString TPagePrinter::PdfPath() const {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  QDir().mkpath(folder);
  // The name is made ours before the engine writes to it, so that no file
  // or link already there is overwritten or followed.
  QFile file;
  return CreateFreeFile(file, folder, CleanFileName(browser_->title(), QStringLiteral("Page")),
                        QStringLiteral(".pdf"));
}

// Takes over the printer, which must be on the heap, and deletes it once the view reports the
// print finished.
void TPagePrinter::PrintTo(QPrinter* printer) {
  // The printer must live until the engine has finished with it.
  connect(
      browser_->View(), &QWebEngineView::printFinished, this, [printer](bool) { delete printer; },
      Qt::SingleShotConnection);
  browser_->View()->print(printer);
}

void TPagePrinter::Print() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    const QString path = PdfPath();
    if (path.isEmpty()) {
      Trace("print", {{"file", QString()}, {"ok", "0"}});  // no free name left
    } else {
      // Recorded before the print starts, so that the finished handler finds the path however soon
      // it runs.
      printing_.insert(path);
      browser_->page()->printToPdf(path, layout_);
    }
    return;
  }
  auto* printer = new QPrinter(info, QPrinter::HighResolution);
  printer->setPageLayout(layout_);
  PrintTo(printer);
}

// The dialog's choices hold for this print alone, as they are not copied back to layout_.
void TPagePrinter::PrintSetup() {
  auto* printer = new QPrinter(QPrinter::HighResolution);
  printer->setPageLayout(layout_);
  QPrintDialog dialog(printer, window_);
  if (dialog.exec() == QDialog::Accepted)
    PrintTo(printer);
  else
    delete printer;
}

void TPagePrinter::PrintForPage() {
  if (QPrinterInfo::availablePrinters().isEmpty())
    Print();
  else
    PrintSetup();
}

// This printer only carries the layout into the dialog and back, so it can live on the stack.
// Cancelling leaves layout_ as it was.
void TPagePrinter::PageSetup() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(layout_);
  QPageSetupDialog dialog(&printer, window_);
  if (dialog.exec() == QDialog::Accepted) layout_ = printer.pageLayout();
}
