/*
 * Puts the engine's questions to the user: logins, certificate errors and the permissions that
 * sites ask for. Logins and certificates are asked at once, and the caller waits for the answer.
 * Permission requests go into a queue instead, which moves on when a request arrives, when an
 * answer is given and when the window becomes active. Permission answers are kept in the settings
 * store by origin and feature, so a later request is answered without a dialog.
 */
#include "engine/SiteQuestions.h"

#include <QAuthenticator>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>

#include "base/Trace.h"

namespace {

QString Said(bool yes, const char* positive, const char* negative) {
  return QLatin1String(yes ? positive : negative);
}

struct TFeatureWords {
  QWebEnginePage::Feature feature;
  const char* name;  // in the settings store and the trace
  const char* wants;
};

// The short names are part of the keys in the settings store: changing one leaves the answers
// saved under it unread, and users are asked again.
constexpr TFeatureWords kFeatures[] = {
    {QWebEnginePage::Geolocation, "location", "to know your location"},
    {QWebEnginePage::Notifications, "notifications", "to show notifications"},
    {QWebEnginePage::MediaVideoCapture, "camera", "to use your camera"},
    {QWebEnginePage::MediaAudioCapture, "microphone", "to use your microphone"},
    {QWebEnginePage::MediaAudioVideoCapture, "camera-and-microphone",
     "to use your camera and microphone"},
    {QWebEnginePage::DesktopVideoCapture, "screen", "to see your screen"},
    {QWebEnginePage::DesktopAudioVideoCapture, "screen-and-sound",
     "to see your screen and hear its sound"},
    {QWebEnginePage::MouseLock, "pointer-lock", "to take over your mouse pointer"},
};

// Null for a feature that is not in the table; callers then fall back to "other" and "a
// permission".
const TFeatureWords* WordsOf(QWebEnginePage::Feature feature) {
  for (const TFeatureWords& words : kFeatures)
    if (words.feature == feature) return &words;
  return nullptr;
}

// Leaves the scheme, the host and any port given. Pages of one site thus share an answer, while
// the same host on port 8443 counts as another origin.
QString OriginText(const QUrl& origin) {
  return origin.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery |
                         QUrl::RemoveFragment | QUrl::StripTrailingSlash);
}

}  // namespace

void AskLogin(QWidget* window, const QString& host, const QString& realm, bool proxy,
              QAuthenticator* authenticator) {
  QDialog dialog(window);
  dialog.setObjectName(QStringLiteral("LoginDialog"));
  dialog.setWindowTitle(proxy ? QStringLiteral("Proxy Login") : QStringLiteral("Login"));
  dialog.setWindowModality(Qt::WindowModal);
  auto* layout = new QVBoxLayout(&dialog);
  auto* about = new QLabel(
      QStringLiteral("%1 %2 asks for a user name and password.\nRealm: %3")
          .arg(proxy ? QStringLiteral("The proxy") : QStringLiteral("The site"), host, realm),
      &dialog);
  // The realm is the server's own text, so markup in it must show as plain letters.
  about->setTextFormat(Qt::PlainText);
  about->setWordWrap(true);
  layout->addWidget(about);
  auto* form = new QFormLayout;
  auto* user = new QLineEdit(authenticator->user(), &dialog);
  user->setObjectName(QStringLiteral("User"));
  auto* password = new QLineEdit(&dialog);
  password->setObjectName(QStringLiteral("Password"));
  password->setEchoMode(QLineEdit::Password);
  form->addRow(QStringLiteral("&User name:"), user);
  form->addRow(QStringLiteral("&Password:"), password);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  user->setFocus();
  // Waits in an event loop of its own; the authenticator is not touched until the dialog has
  // closed.
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (accepted) {
    authenticator->setUser(user->text());
    authenticator->setPassword(password->text());
  } else {
    // An empty authenticator: the engine shows what the server answered.
    *authenticator = QAuthenticator();
  }
  // The user name and the password stay out of the trace.
  Trace("question", {{"kind", proxy ? QStringLiteral("proxy-login") : QStringLiteral("login")},
                     {"host", host},
                     {"realm", realm},
                     {"answer", Said(accepted, "ok", "cancel")}});
}

// True only when the user chose to go on. The answer is not stored here, so each call asks anew.
bool AskCertificate(QWidget* window, const QWebEngineCertificateError& error) {
  const QString host = error.url().host();
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Not Secure"),
                  QStringLiteral("The connection to %1 is not secure: %2\n\nSomeone may be "
                                 "trying to read or change what you send to this site.")
                      .arg(host, error.description()),
                  QMessageBox::NoButton, window);
  box.setObjectName(QStringLiteral("CertificateQuestion"));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::WindowModal);
  QPushButton* back = box.addButton(QStringLiteral("Back to Safety"), QMessageBox::RejectRole);
  QPushButton* on =
      box.addButton(QStringLiteral("Go On to %1 (Unsafe)").arg(host), QMessageBox::AcceptRole);
  on->setObjectName(QStringLiteral("GoOn"));
  box.setDefaultButton(back);
  // Enter, Escape and closing the box all lead back; going on takes a deliberate choice of the
  // other button.
  box.setEscapeButton(back);
  box.exec();
  const bool goOn = box.clickedButton() == on;
  Trace("question", {{"kind", QStringLiteral("certificate")},
                     {"host", host},
                     {"reason", error.description()},
                     {"answer", Said(goOn, "go-on", "back")}});
  return goOn;
}

// Being a child of the page, this object goes when the page does, so page_ stays valid for as long
// as it is used.
TPermissionQuestions::TPermissionQuestions(QWebEnginePage& page, QWidget& window)
    : QObject(&page), page_(page), window_(&window) {
  connect(&page, &QWebEnginePage::featurePermissionRequested, this,
          &TPermissionQuestions::Requested);
  window.installEventFilter(this);
}

// Features without words of their own share the name "other", so for one origin a single answer
// covers them all.
QString TPermissionQuestions::KeyFor(const QUrl& origin, QWebEnginePage::Feature feature) {
  const TFeatureWords* words = WordsOf(feature);
  // An origin holds ":" and "/", which the store reads as its own.
  return QStringLiteral("Permissions/%1/%2")
      .arg(QString::fromLatin1(QUrl::toPercentEncoding(OriginText(origin))),
           QLatin1String(words ? words->name : "other"));
}

// Queued even when it could be answered at once, which keeps the order. If a question is open,
// AskWaiting returns without doing anything, and the loop that opened it takes this request up
// afterwards.
void TPermissionQuestions::Requested(const QUrl& origin, QWebEnginePage::Feature feature) {
  waiting_ << TRequest{origin, feature};
  AskWaiting();
}

bool TPermissionQuestions::eventFilter(QObject* watched, QEvent* event) {
  // Out of the event's handling: a question waits for its answer.
  if (watched == window_ && event->type() == QEvent::WindowActivate)
    QTimer::singleShot(0, this, &TPermissionQuestions::AskWaiting);
  return QObject::eventFilter(watched, event);
}

void TPermissionQuestions::AskWaiting() {
  // One question at a time, in the order asked, while the window is active.
  while (!asking_ && !waiting_.isEmpty()) {
    // A copy, as the entry leaves the list before it is answered.
    const TRequest request = waiting_.first();
    const QString key = KeyFor(request.origin, request.feature);
    // A stored answer needs no window, but a question waits for an active one. The request then
    // stays at the head until the window is activated, and holds back those behind it, even any
    // whose answer is stored.
    if (!QSettings().contains(key) && !(window_ && window_->isActiveWindow())) return;
    // Taken out before the question opens, because new requests can join the list while the box is
    // up.
    waiting_.removeFirst();
    Answer(request);
  }
}

void TPermissionQuestions::Answer(const TRequest& request) {
  const TFeatureWords* words = WordsOf(request.feature);
  const QString key = KeyFor(request.origin, request.feature);
  const QString origin = OriginText(request.origin);
  QSettings settings;
  QString answer = settings.value(key).toString();
  // Just these two words count as an answer; any other stored value leads to a question and is
  // overwritten.
  const bool remembered = answer == QLatin1String("allow") || answer == QLatin1String("deny");
  if (!remembered) {
    // The box runs an event loop, in which a new request or a window activation can call
    // AskWaiting again. The flag keeps that call from opening a second box over this one.
    asking_ = true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Permission"),
                    QStringLiteral("%1 wants %2.")
                        .arg(origin, QLatin1String(words ? words->wants : "a permission")),
                    QMessageBox::NoButton, window_);
    box.setObjectName(QStringLiteral("PermissionQuestion"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::WindowModal);
    QPushButton* allow = box.addButton(QStringLiteral("Allow"), QMessageBox::AcceptRole);
    QPushButton* deny = box.addButton(QStringLiteral("Deny"), QMessageBox::RejectRole);
    box.setDefaultButton(deny);
    box.setEscapeButton(deny);
    box.exec();
    asking_ = false;
    // Whatever closes the box other than Allow is a refusal, Escape included, and it is remembered
    // like a click on Deny.
    answer = box.clickedButton() == allow ? QStringLiteral("allow") : QStringLiteral("deny");
    // Stored before the next request is taken up: if a site asks twice for the camera, the first
    // request opens the box and the second finds the answer here.
    settings.setValue(key, answer);
  }
  // The engine is told in both cases, remembered or just asked, and gets the origin as it gave it,
  // not the shortened text.
  page_.setFeaturePermission(request.origin, request.feature,
                             answer == QLatin1String("allow")
                                 ? QWebEnginePage::PermissionGrantedByUser
                                 : QWebEnginePage::PermissionDeniedByUser);
  Trace("question", {{"kind", QStringLiteral("permission")},
                     {"origin", origin},
                     {"feature", QLatin1String(words ? words->name : "other")},
                     {"answer", answer},
                     {"how", Said(remembered, "remembered", "asked")}});
}
