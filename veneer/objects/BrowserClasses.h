#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include "base/DesignFolders.h"

// The bitmaps that the design's bitmap block names, each once whatever its
// letter case.
class TKVBitmaps : public QObject {
  Q_OBJECT

 public:
  // folders: the host's, which outlive the registry's use of them.
  TKVBitmaps(QObject* owner, const TDesignFolders& folders);

  void AddBitmap(const QString& name);

  QStringList Names;

 private:
  const TDesignFolders& folders_;
  QSet<QString> folded_;  // Names case-folded: each name once
};

// Stacks the controls whose records give a "ZOrder" number: a higher number
// in front of a lower one, equal numbers in the order they were registered.
class TZOrderer {
 public:
  void AddControl(QWidget* control, int number);
  void Clear() { entries_.clear(); }
  // Brings each registered control to the front in ascending order; a
  // window among windows, a child among its siblings.
  void Apply();

 private:
  struct TEntry {
    int number;
    QPointer<QWidget> control;  // a control may go before its registration does
  };
  QList<TEntry> entries_;
};
