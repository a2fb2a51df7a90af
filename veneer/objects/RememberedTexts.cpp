#include "objects/RememberedTexts.h"

#include <QCoreApplication>
#include <QUrl>
#include <utility>

#include "web/TAddressBox.h"
#include "web/WebAddresses.h"

const QString TRememberedTexts::kGroup = QStringLiteral("Remembered Texts");

QString TRememberedTexts::KeyFor(const QString& name) {
  // Any design name becomes one key of the group: the settings store reads
  // "/" and "\" as group separators, so every character but letters, digits
  // and "-_~" is escaped; "." (escaped in names) is the edit with no name.
  if (name.isEmpty()) return QStringLiteral("%1/.").arg(kGroup);
  return kGroup + QLatin1Char('/') +
         QString::fromLatin1(QUrl::toPercentEncoding(name, QByteArray(), QByteArrayLiteral(".")));
}

TRememberedTexts& TRememberedTexts::Store() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app) {
    if (auto* store = app->findChild<TRememberedTexts*>(QString(), Qt::FindDirectChildrenOnly))
      return *store;
  }
  // Owned by the application, so that it writes before the program ends.
  return *new TRememberedTexts(app);
}

TRememberedTexts::TRememberedTexts(QObject* parent) : QObject(parent), writer_(new QObject) {
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(kWriteDelayMs);
  connect(&writeTimer_, &QTimer::timeout, this, &TRememberedTexts::Write);
  writer_->moveToThread(&writing_);
  connect(&writing_, &QThread::finished, writer_, &QObject::deleteLater);
  writing_.start();
}

TRememberedTexts::~TRememberedTexts() {
  Write();
  // The thread ends after what was handed to it.
  writing_.quit();
  writing_.wait();
}

const QString* TRememberedTexts::Believed(const QString& key) const {
  for (const QHash<QString, QString>* texts : {&pending_, &known_})
    if (const auto at = texts->constFind(key); at != texts->cend()) return &*at;
  return nullptr;
}

QString TRememberedTexts::Text(const QString& name) {
  const QString key = KeyFor(name);
  if (const QString* text = Believed(key)) return *text;
  if (!settings_.contains(key)) TakeOldValue(name, key);
  if (const auto at = pending_.constFind(key); at != pending_.cend()) return *at;
  return *known_.insert(key, settings_.value(key).toString().left(kMaxLength));
}

void TRememberedTexts::TakeOldValue(const QString& name, const QString& key) {
  // Texts used to be values of the program's own key, with "Default" for
  // the edit with no name.
  const QString old = name.isEmpty() ? QStringLiteral("Default") : name;
  if (!settings_.contains(old)) return;
  pending_.insert(key, settings_.value(old).toString().left(kMaxLength));
  // A key the browser reads as its own stays where it is.
  if (old != kHomePageKey && old != TAddressBox::kTypedKey) oldKeys_ << old;
  if (!writeTimer_.isActive()) writeTimer_.start();
}

void TRememberedTexts::SetText(const QString& name, const QString& text) {
  const QString key = KeyFor(name);
  const QString kept = text.left(kMaxLength);
  // Leaving a field or closing the window is no change: a text another
  // process wrote meanwhile stays.
  if (const QString* believed = Believed(key); believed && *believed == kept) return;
  pending_.insert(key, kept);
  if (!writeTimer_.isActive()) writeTimer_.start();
}

void TRememberedTexts::Write() {
  writeTimer_.stop();
  if (pending_.isEmpty()) return;
  for (auto at = pending_.cbegin(); at != pending_.cend(); ++at) known_.insert(at.key(), *at);
  QMetaObject::invokeMethod(
      writer_, [texts = std::exchange(pending_, {}), old = std::exchange(oldKeys_, {})] {
        // A settings object of this thread's own: they may share a file. One
        // write puts the texts in and takes the old keys out.
        QSettings settings;
        for (auto at = texts.cbegin(); at != texts.cend(); ++at) settings.setValue(at.key(), *at);
        for (const QString& key : old) settings.remove(key);
        settings.sync();
      });
}

void TRememberedTexts::WriteAndWait() {
  Write();
  QMetaObject::invokeMethod(
      writer_, [] {}, Qt::BlockingQueuedConnection);
}
