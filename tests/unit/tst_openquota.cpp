// The bound on what pages open: a few a second, a fixed number at once.
#include <QtTest>

#include "base/TOpenQuota.h"

class TestOpenQuota : public QObject {
  Q_OBJECT

 private slots:
  // Three a second and four at once; each step asks at a time (ms), says
  // whether it was granted, and may close one first.
  void grantsAFewASecondAndAFewAtOnce_data() {
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QList<int>>("closesBefore");
    QTest::addColumn<QList<bool>>("granted");
    QTest::newRow("the fourth in a second waits for the next")
        << QList<int>{0, 10, 20, 30, 999, 1000} << QList<int>{0, 0, 0, 0, 0, 0}
        << QList<bool>{true, true, true, false, false, true};
    QTest::newRow("refused asks do not count against the rate")
        << QList<int>{0, 0, 0, 500, 500, 1000} << QList<int>{0, 0, 0, 0, 0, 0}
        << QList<bool>{true, true, true, false, false, true};
    QTest::newRow("four open at once, the fifth after one closes")
        << QList<int>{0, 1, 2, 1000, 2000, 3000, 3001} << QList<int>{0, 0, 0, 0, 0, 1, 0}
        << QList<bool>{true, true, true, true, false, true, false};
  }
  void grantsAFewASecondAndAFewAtOnce() {
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, closesBefore);
    QFETCH(QList<bool>, granted);
    TOpenQuota quota(3, 4);
    for (int i = 0; i < times.size(); ++i) {
      for (int c = 0; c < closesBefore[i]; ++c) quota.Closed();
      const QString refusal = quota.Refusal(times[i]);
      QVERIFY2(refusal.isEmpty() == granted[i], qPrintable(QStringLiteral("ask %1").arg(i)));
      if (refusal.isEmpty()) quota.Opened();
    }
  }

  // More closings than openings never open room beyond the bound.
  void extraClosingsGiveNoRoom() {
    TOpenQuota quota(10, 1);
    quota.Closed();
    QVERIFY(quota.Refusal(0).isEmpty());
    quota.Opened();
    QVERIFY(!quota.Refusal(5000).isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestOpenQuota)
#include "tst_openquota.moc"
