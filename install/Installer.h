#pragma once

#include <QWidget>

#include "InstallSteps.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

// The installer's one window: a banner with the heading, four pages of
// which one shows at a time, and a strip at the bottom. Which job it offers
// depends on the folder the program runs from.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  enum TPage {
    pgInstall = 0,
    pgInstalled = 1,
    pgUninstall = 2,
    pgUninstalled = 3,
    pgFailed = 4,  // lists the steps that failed
  };

  explicit TForm1(const QString& ownFolder, QWidget* parent = nullptr);

  int Page() const;
  QString Heading() const;

 private:
  QWidget* TextPage(const QStringList& lines, const QString& cancelName, const QString& goName,
                    void (TForm1::*go)());
  QWidget* DonePage(const QString& text);
  QWidget* FailedPage();
  // Shows the done page when nothing failed, else the failed steps.
  void Finish(const TFailedSteps& failed, TPage done, const QString& heading);
  QPushButton* Button(QWidget* page, const QString& text, int x);
  void Button2Click();  // Install
  void Button5Click();  // Uninstall

  QString ownFolder_;
  QLabel* StaticText1 = nullptr;
  QStackedWidget* PageControl1 = nullptr;
  QLabel* failedHeading_ = nullptr;
  QPlainTextEdit* failedSteps_ = nullptr;
};
