#pragma once

#include <QObject>
#include <QPageLayout>
#include <QSet>

class TEmbeddedWB;
class QPrinter;
class QWidget;

// Printing a window's page: without a dialog to the default printer (or,
// with no printer on the machine, to a PDF file in the user's documents),
// through the print dialog, and with the page set-up the user chose last.
class TPagePrinter : public QObject {
  Q_OBJECT

 public:
  // The printer of a browser, made on first use; window owns its dialogs.
  static TPagePrinter& Of(QWidget* window, TEmbeddedWB* browser);

  void Print();
  void PrintSetup();
  // A page's own window.print(): the print dialog, or where the machine has
  // no printer, the PDF that Print makes.
  void PrintForPage();
  void PageSetup();

 private:
  TPagePrinter(QWidget* window, TEmbeddedWB* browser);
  void PrintTo(QPrinter* printer);
  QString PdfPath() const;

  QWidget* window_;
  TEmbeddedWB* browser_;
  QPageLayout layout_;
  // The files made for prints that have not finished: a print that fails
  // takes its (empty) file away again, and no other file is touched.
  QSet<QString> printing_;
};
