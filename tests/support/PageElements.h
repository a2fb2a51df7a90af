#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

// The centre of a page element, by its id, in the view's coordinates; a
// point outside the view when the page does not answer within 30 s.
inline QPoint ElementCentre(QWebEngineView& view, const char* id) {
  QVariant box;
  bool done = false;
  view.page()->runJavaScript(
      QStringLiteral("(() => { const r = document.getElementById('%1').getBoundingClientRect();"
                     " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
          .arg(QLatin1String(id)),
      [&](const QVariant& v) {
        box = v;
        done = true;
      });
  QElapsedTimer waited;
  waited.start();
  while (!done && waited.elapsed() < 30000) QTest::qWait(20);
  if (!done) return QPoint(-1, -1);
  const QVariantList xy = box.toList();
  return QPoint(xy.value(0).toInt(), xy.value(1).toInt());
}
