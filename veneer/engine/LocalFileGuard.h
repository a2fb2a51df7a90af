#pragma once

#include <QStringList>
#include <QWebEngineUrlRequestInterceptor>

class QWebEngineProfile;

// Keeps local pages to the files of their own design: a request for a
// local file that a page makes (a script's fetch, a frame, an image, a link)
// goes ahead only inside the folders allowed so far, the design's and the
// program's; the rest is refused and traced. What the program itself opens
// (a typed address, "Open", a design's page) loads wherever it is.
class TLocalFileGuard : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT

 public:
  // The guard of profile, made and set on it the first time, and the
  // folders added to those its pages may read.
  static void Allow(QWebEngineProfile& profile, const QStringList& folders);

  void interceptRequest(QWebEngineUrlRequestInfo& info) override;

 private:
  explicit TLocalFileGuard(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}
  bool Allowed(const QString& path) const;

  QStringList folders_;
};
