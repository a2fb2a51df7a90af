#include "base/DesignErrors.h"

// The base class is initialised first, so what() gets its copy of reason before the move into
// reason_ empties it.
EDesignError::EDesignError(QString file, int line, QString reason)
    : std::runtime_error(reason.toStdString()),
      file_(std::move(file)),
      line_(line),
      reason_(std::move(reason)) {}

QString EDesignError::Message() const {
  if (line_ <= 0) return QStringLiteral("%1: %2").arg(file_, reason_);
  return QStringLiteral("%1:%2: %3").arg(file_).arg(line_).arg(reason_);
}

QString ValueInMessage(const QString& value) {
  constexpr qsizetype kShown = 60;
  if (value.size() <= kShown) return value;
  qsizetype cut = kShown;
  if (value.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
  // The count is of the whole value: 100 characters show as the first 60, then "... (100
  // characters)".
  return value.left(cut) + QStringLiteral("... (%1 characters)").arg(value.size());
}

EConvertError::EConvertError(const QString& reason) : std::runtime_error(reason.toStdString()) {}

EListError::EListError(int index)
    : std::runtime_error("line index " + std::to_string(index) + " is past the end"),
      index_(index) {}
