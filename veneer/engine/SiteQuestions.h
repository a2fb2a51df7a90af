#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>

class QAuthenticator;
class QWebEngineCertificateError;
class QWidget;

// What sites ask of the user, each a plain dialog modal to the window that
// shows the page, answered by keyboard as well, and traced (one `question`
// line with its answer; no user name or password).

// A login for a site or a proxy: the host and realm shown, the password
// masked. Cancel leaves the authenticator empty, and the page shows the
// server's answer. Nothing of it is kept.
void AskLogin(QWidget* window, const QString& host, const QString& realm, bool proxy,
              QAuthenticator* authenticator);

// A certificate the engine does not trust: what is wrong and for which
// host, "Back to Safety" the default. Going on holds for that host until
// the program ends (the engine keeps the exception for its profile).
bool AskCertificate(QWidget* window, const QWebEngineCertificateError& error);

// The permissions a page's origins ask for (location, notifications,
// camera, microphone, screen capture, pointer lock). The user's answer is
// kept per origin and feature in the settings store ("Permissions/<origin>/
// <feature>" = allow or deny; deleting it forgets the answer); a question
// from a window that is not active waits until it is.
class TPermissionQuestions : public QObject {
  Q_OBJECT

 public:
  // window: where the questions are asked.
  TPermissionQuestions(QWebEnginePage& page, QWidget& window);

  // The settings key of an origin's answer for a feature.
  static QString KeyFor(const QUrl& origin, QWebEnginePage::Feature feature);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TRequest {
    QUrl origin;
    QWebEnginePage::Feature feature;
  };
  void Requested(const QUrl& origin, QWebEnginePage::Feature feature);
  void Answer(const TRequest& request);
  void AskWaiting();

  QWebEnginePage& page_;
  QPointer<QWidget> window_;
  QList<TRequest> waiting_;
  bool asking_ = false;
};
