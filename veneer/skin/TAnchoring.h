#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include "base/ValueForms.h"

class QWidget;

// Keeps a parent's anchored children at their distances to its edges
// whenever the parent changes size: anchored left and right a child
// stretches, anchored right alone it moves with the right edge, anchored to
// neither side it keeps its share of the parent's width; likewise top and
// bottom. One keeper per parent, made on first use and owned by the parent.
class TAnchoring : public QObject {
  Q_OBJECT

 public:
  static TAnchoring& Of(QWidget* parent);

  // Takes the child's place in its parent now as the one to keep.
  void Anchor(QWidget* child, TAnchors anchors);
  void Release(QWidget* child);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TAnchoring(QWidget* parent);
  void Follow(const QSize& size);
  // Drops the entries of released and destroyed children, once they are
  // as many as the rest, so that a window of thousands of buttons
  // re-anchored at every state does not search or shift its whole list.
  void Compact();

  struct TEntry {
    QPointer<QWidget> child;
    TAnchors anchors;
    QRect placed;      // the child's place when it was anchored
    QSize parentSize;  // the parent's size then
  };
  QWidget* parent_;
  QList<TEntry> entries_;
  QHash<const QWidget*, qsizetype> index_;  // where a child's entry is
  qsizetype compacted_ = 0;                 // the entries left by the last compaction
};
