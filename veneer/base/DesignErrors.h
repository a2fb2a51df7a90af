#pragma once

#include <QString>
#include <stdexcept>

// The one error a bad design file raises: where it is and what is wrong.
// Line is 1-based; 0 means the file as a whole (it could not be opened).
class EDesignError : public std::runtime_error {
 public:
  EDesignError(QString file, int line, QString reason);

  const QString& File() const { return file_; }
  int Line() const { return line_; }
  const QString& Reason() const { return reason_; }
  // "Config.KEL:12: reason", or "Config.KEL: reason" for the file as a whole.
  QString Message() const;

 private:
  QString file_;
  int line_;
  QString reason_;
};

// A design value as it stands in a message: its start, and "..." with its
// length when it is longer, so that a huge value gives a short message.
QString ValueInMessage(const QString& value);

// A value that a record reader cannot convert (an integer key with a non-integer
// value). The reader that catches it knows the line.
class EConvertError : public std::runtime_error {
 public:
  explicit EConvertError(const QString& reason);
  QString Reason() const { return QString::fromUtf8(what()); }
};

// A reader asked for a line past the last one: a record without its closing line.
class EListError : public std::runtime_error {
 public:
  explicit EListError(int index);
  int Index() const { return index_; }

 private:
  int index_;
};
