#pragma once

#include <QHash>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QTimer>

// The remembered texts of "Registry Buffered" edits, kept between runs in a
// group of their own in the settings store, apart from the browser's own
// keys (its home page, its typed addresses), so that no edit name can stand
// for one of them.
//
// One store for the program: the settings file is read once, a change is
// kept at once and written with the changes that follow it within
// kWriteDelayMs, so typing costs no write per key while a crash a moment
// later still finds the text on disk. The settings store rewrites its whole
// file for each write, so the writing is done on a thread of its own, and
// typing goes on while a large file is written.
//
// A write holds only the texts this process changed: the settings store
// reads the file afresh under its lock and puts them in, so a second
// process of the browser keeps the texts it wrote, whichever closes last.
class TRememberedTexts : public QObject {
  Q_OBJECT

 public:
  // As long as the field takes.
  static constexpr int kMaxLength = 32767;
  static constexpr int kWriteDelayMs = 250;
  // The group that holds the texts; the key of an edit's text in it.
  static const QString kGroup;
  static QString KeyFor(const QString& name);

  // The program's store; it writes what is pending when the program ends.
  static TRememberedTexts& Store();

  // The text remembered for an edit's design name (empty for an edit read
  // before its name), or the empty text.
  QString Text(const QString& name);
  void SetText(const QString& name, const QString& text);
  // Hands the pending changes to the writing thread now.
  void Write();
  // Write(), and waits until they are on disk.
  void WriteAndWait();

  ~TRememberedTexts() override;

 private:
  explicit TRememberedTexts(QObject* parent);
  // A text stored before the texts had a group of their own moves into it
  // with the next write, which also removes the old key: the file holds the
  // text in one place or the other at every moment.
  void TakeOldValue(const QString& name, const QString& key);
  // What this process takes the text of a key to be: pending, or as it
  // last read or wrote it.
  const QString* Believed(const QString& key) const;

  QSettings settings_;
  QTimer writeTimer_;
  QHash<QString, QString> pending_;  // by key
  // Old keys whose texts are pending under their new ones.
  QStringList oldKeys_;
  // The texts as this process last read them from the store or handed them
  // to the writing thread, by key.
  QHash<QString, QString> known_;
  QThread writing_;
  QObject* writer_;  // lives in writing_
};
