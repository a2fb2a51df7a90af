// Stacking by "ZOrder" numbers.
#include <QtTest>

#include "objects/BrowserClasses.h"

class TestZOrder : public QObject {
  Q_OBJECT

 private slots:
  void stacksByNumber_data() {
    QTest::addColumn<QVector<int>>("numbers");  // registered for controls a, b, c, ... in turn
    QTest::addColumn<QString>("backToFront");
    QTest::newRow("3, 1, 2") << QVector<int>{3, 1, 2} << "bca";
    QTest::newRow("equal numbers: the later in front") << QVector<int>{5, 5} << "ab";
    QTest::newRow("negative behind zero") << QVector<int>{0, -1} << "ba";
  }
  void stacksByNumber() {
    QFETCH(QVector<int>, numbers);
    QFETCH(QString, backToFront);
    QWidget parent;
    QVector<QWidget*> controls;
    for (int i = 0; i < numbers.size(); ++i) {
      controls << new QWidget(&parent);
      controls.last()->setObjectName(QString(QChar('a' + i)));
    }
    TZOrderer orderer;
    for (int i = 0; i < numbers.size(); ++i) orderer.AddControl(controls[i], numbers[i]);
    orderer.Apply();
    orderer.Apply();  // the same stacking again
    QString order;
    for (QObject* child : parent.children())
      order += child->objectName();  // Qt keeps children back to front
    QCOMPARE(order, backToFront);
  }

  void leavesUnregisteredControlsAndClears() {
    QWidget parent;
    auto* a = new QWidget(&parent);
    auto* b = new QWidget(&parent);
    auto* c = new QWidget(&parent);
    TZOrderer orderer;
    orderer.AddControl(a, 1);
    orderer.Apply();
    QCOMPARE(parent.children(), (QObjectList{b, c, a}));
    orderer.Clear();
    b->raise();
    orderer.Apply();  // nothing registered: the stacking stays
    QCOMPARE(parent.children(), (QObjectList{c, a, b}));
    // A control registered twice is raised twice; one that is gone is passed over.
    orderer.Clear();
    orderer.AddControl(a, 5);
    orderer.AddControl(b, 3);
    orderer.AddControl(a, 1);
    orderer.AddControl(c, 2);
    orderer.Apply();
    QCOMPARE(parent.children(), (QObjectList{c, b, a}));
    delete b;
    orderer.Apply();
    QCOMPARE(parent.children(), (QObjectList{c, a}));
  }
};

QTEST_MAIN(TestZOrder)
#include "tst_zorder.moc"
