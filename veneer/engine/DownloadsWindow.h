#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWebEngineDownloadRequest;

// One download in the list: its name, a progress bar, what has arrived and
// how fast, and Cancel while it runs; Open and Show in Folder once done.
class TDownloadRow : public QFrame {
  Q_OBJECT

 public:
  TDownloadRow(QWebEngineDownloadRequest* download, QWidget* parent);

  QString Path() const { return path_; }

 signals:
  void Ended(bool finished);

 private:
  void Update();
  void OnEnded();
  QString Arrived() const;

  QPointer<QWebEngineDownloadRequest> download_;
  const QString path_;
  QElapsedTimer since_;
  QLabel* name_;
  QProgressBar* progress_;
  QLabel* info_;
  QPushButton* cancel_;
  QPushButton* open_;
  QPushButton* show_;
};

// The process's list of downloads, a window of its own, newest at the top.
// It comes up (without taking the focus) when a download starts, and may be
// closed at any time; a download that ends while no window of the program is
// active is told on the desktop. Each is traced:
//   veneer: download name=… path=… state=started|finished|cancelled|failed
class TDownloadsWindow : public QWidget {
  Q_OBJECT

 public:
  static TDownloadsWindow& Instance();

  // Takes a download that was accepted into its place, from a page in the
  // window near.
  void Add(QWebEngineDownloadRequest* download, QWidget* near);

 private:
  TDownloadsWindow();

  QVBoxLayout* rows_;
  bool placed_ = false;
};
