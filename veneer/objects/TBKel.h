#pragma once

#include <QObject>
#include <QString>

#include "objects/DesignKeys.h"

class TDesignHost;
class TDesignLines;
class QWidget;
class TEmbeddedWB;

// The base of every design object: reads its record from the design lines and
// finds the rest of the design through its owner, the main window.
// What a placeholder gives: its text, and whether that text came from a page
// (a title, a status text, an address). A page's text is inserted as it
// stands and never searched for placeholders, so that no page can make the
// design read out its own values.
struct TPlaceholderValue {
  QString text;
  bool fromPage = false;
};

class TBKel : public QObject {
  Q_OBJECT

 public:
  explicit TBKel(TDesignHost& owner);

  const QString& Name() const { return name_; }
  void SetName(const QString& name) { name_ = name; }

  // On entry the cursor stands on the record's opening line; on return on its
  // closing "end". A line that opens the kind's sub-record goes with the
  // following lines to the sub-record's object.
  virtual void ReadRecord(const TDesignLines& lines, int& cursor, TReadMode mode);
  // Applies one line through the kind's key table.
  virtual void ApplyLine(const QString& line, TReadMode mode);
  // The keys of the kind's record; null for kinds read otherwise.
  virtual const TKeyTable* RecordKeys() const { return nullptr; }
  // The object that reads the kind's sub-record, if it has one.
  virtual TBKel* SubRecord() const { return nullptr; }
  // A "Name" line read at load: the object takes the name and enters the
  // object list.
  void RegisterName(const QString& name);

  // Expands "<_token_>" placeholders against the owner. The expanded text
  // stays within kMaxExpandedLength characters: where the next value would
  // pass it, the text so far is the result (and the stop is traced).
  QString ExpandParameter(const QString& text) const;
  static constexpr qsizetype kMaxExpandedLength = 2 * 1024 * 1024;

  // What a placeholder "<_name.property_>" gives for this object (property in
  // small letters: "text" or "url"); nothing unless the kind has it.
  virtual TPlaceholderValue PlaceholderProperty(const QString& property) const;
  // The control that shows this object on screen, if it has one.
  virtual QWidget* Control() const { return nullptr; }
  // The control that a "ZOrder" line stacks.
  virtual QWidget* StackedControl() const { return Control(); }
  // The browser control of a web view; null for other kinds.
  virtual TEmbeddedWB* WebBrowser() const { return nullptr; }
  // Opens an address in the object's browser; nothing for kinds without one.
  virtual void OpenAddress(const QString& /*address*/) {}
  // Brings the object up to date after a state has re-read its record
  // (skin, shape, placement); nothing for kinds that need nothing.
  virtual void StateRecordRead() {}
  // Runs an action's command addressed to this object by name; false
  // when the object has no such command.
  virtual bool RunCommand(const QString& command, const QString& parameter);

  TDesignHost& Owner() const { return owner_; }

 private:
  TDesignHost& owner_;
  QString name_;
};
