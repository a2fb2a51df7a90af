// Children kept at their distances to the edges of a parent that changes size.
#include <QtTest>

#include "skin/TAnchoring.h"

namespace {

// A size change of the parent as the platform reports it.
void Widen(QWidget& parent, int by) {
  const QSize old = parent.size();
  parent.resize(old.width() + by, old.height());
  QResizeEvent event(parent.size(), old);
  QCoreApplication::sendEvent(&parent, &event);
}

}  // namespace

class TestAnchoring : public QObject {
  Q_OBJECT

 private slots:
  void followsEachChildFromItsLastAnchoringOnly() {
    // Children re-anchored, released, destroyed and made anew in numbers,
    // as a window's buttons are from state to state.
    QWidget parent;
    parent.resize(400, 300);
    TAnchoring& keeper = TAnchoring::Of(&parent);
    QCOMPARE(&TAnchoring::Of(&parent), &keeper);
    const TAnchors right{false, true, true, false};
    QVector<QPointer<QWidget>> children;
    for (int i = 0; i < 200; ++i) {
      children << new QWidget(&parent);
      children.last()->setGeometry(i, 10, 5, 5);
      keeper.Anchor(children.last(), right);
    }
    for (int round = 0; round < 3; ++round)
      for (const QPointer<QWidget>& child : children) {
        child->move(child->x(), 20 + round);
        keeper.Anchor(child, right);
      }
    for (int i = 0; i < 200; i += 4) keeper.Release(children[i]);
    for (int i = 1; i < 200; i += 4) delete children[i];
    for (int i = 0; i < 50; ++i) {  // likely at the addresses just freed
      children << new QWidget(&parent);
      children.last()->setGeometry(300, 40, 5, 5);
      keeper.Anchor(children.last(), right);
    }
    for (const QPointer<QWidget>& child : children)
      if (child) child->move(child->x(), 99);  // away from where they were anchored
    Widen(parent, 30);
    for (int i = 0; i < children.size(); ++i) {
      if (i < 200 && i % 4 == 1) {
        QVERIFY(!children[i]);
        continue;
      }
      const QPoint expected = i >= 200     ? QPoint(330, 40)
                              : i % 4 == 0 ? QPoint(i, 99)  // released: left alone
                                           : QPoint(i + 30, 22);
      QCOMPARE(children[i]->pos(), expected);
    }
  }
};

QTEST_MAIN(TestAnchoring)
#include "tst_anchoring.moc"
