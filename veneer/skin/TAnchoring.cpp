#include "skin/TAnchoring.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "base/ValueForms.h"

namespace {

// One axis: start and length of the child, by its anchors at both ends. A
// child that does not stretch keeps the length it has now (a button takes
// the size of the image it shows).
void Follow(bool near, bool far, int start, int length, int current, int oldSize, int newSize,
            int& newStart, int& newLength) {
  newStart = start;
  newLength = current;
  if (near && far)
    newLength = std::max(ExtentSum(length, newSize, -oldSize), 0);
  else if (far)
    newStart = ExtentSum(start, newSize, -oldSize);
  else if (!near && oldSize > 0)
    newStart = ExtentSum(qRound64(double(start) * newSize / oldSize));  // the same share
}

}  // namespace

TAnchoring::TAnchoring(QWidget* parent) : QObject(parent), parent_(parent) {
  setObjectName(QStringLiteral("TAnchoring"));
  parent->installEventFilter(this);
}

TAnchoring& TAnchoring::Of(QWidget* parent) {
  if (auto* keeper = parent->findChild<TAnchoring*>(QString(), Qt::FindDirectChildrenOnly))
    return *keeper;
  return *new TAnchoring(parent);
}

void TAnchoring::Anchor(QWidget* child, TAnchors anchors) {
  TEntry entry{child, anchors, child->geometry(), parent_->size()};
  // An address in the index may be that of a child destroyed since.
  const auto at = index_.constFind(child);
  if (at != index_.cend() && entries_[*at].child == child) {
    entries_[*at] = std::move(entry);
    return;
  }
  index_.insert(child, entries_.size());
  entries_.append(std::move(entry));
  if (entries_.size() > 2 * compacted_ + 16) Compact();
}

void TAnchoring::Release(QWidget* child) {
  const auto at = index_.constFind(child);
  if (at == index_.cend()) return;
  if (entries_[*at].child == child) entries_[*at].child = nullptr;
  index_.erase(at);
}

void TAnchoring::Compact() {
  entries_.removeIf([](const TEntry& e) { return e.child.isNull(); });
  index_.clear();
  for (qsizetype i = 0; i < entries_.size(); ++i) index_.insert(entries_[i].child.data(), i);
  compacted_ = entries_.size();
}

bool TAnchoring::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent_ && event->type() == QEvent::Resize)
    Follow(static_cast<QResizeEvent*>(event)->size());
  return QObject::eventFilter(watched, event);
}

void TAnchoring::Follow(const QSize& size) {
  for (const TEntry& e : entries_) {
    if (!e.child) continue;
    int x, w, y, h;
    ::Follow(e.anchors.left, e.anchors.right, e.placed.x(), e.placed.width(), e.child->width(),
             e.parentSize.width(), size.width(), x, w);
    ::Follow(e.anchors.top, e.anchors.bottom, e.placed.y(), e.placed.height(), e.child->height(),
             e.parentSize.height(), size.height(), y, h);
    e.child->setGeometry(x, y, w, h);
  }
}
