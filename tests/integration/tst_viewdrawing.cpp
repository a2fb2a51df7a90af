// How the browser draws its engine's views, with the engine loaded as the
// browser loads it (its module, after the first frame): by the toolkit's
// software renderer where OpenGL is rendered in software, unless the user
// has chosen a renderer (QT_QUICK_BACKEND), which stands. Run as the tests'
// X server is (Mesa's software renderer), and once more with OpenGL chosen.
#include <QApplication>
#include <QFile>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include "DesignFixture.h"
#include "WindowTestMain.h"
#include "shell/TKVBuilder.h"
#include "web/TEmbeddedWB.h"

namespace {

const QColor kPageColour(20, 140, 60);

// The windows of the program on screen.
QList<QWindow*> ShownWindows() {
  QList<QWindow*> found;
  for (QWindow* each : QGuiApplication::allWindows())
    if (each->isVisible()) found << each;
  return found;
}

// Whether the process has an OpenGL driver loaded (Mesa's are *_dri.so).
bool DriverLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("_dri.so");
}

QColor ScreenAt(const QPoint& point) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, point.x(), point.y(), 1, 1)
      .toImage()
      .pixelColor(0, 0);
}

}  // namespace

class TestViewDrawing : public QObject {
  Q_OBJECT

 private slots:
  void drawsTheViewsAsTheDisplayAndTheUserAsk() {
    // What each run expects is set beside the renderer it asks for (if any):
    // the tests' X server renders OpenGL in software.
    const QByteArray expected = qgetenv("VENEER_EXPECTED_VIEWS");
    QVERIFY2(expected == "software" || expected == "opengl", "VENEER_EXPECTED_VIEWS not set");
    const bool software = expected == "software";
    const auto folder =
        SkinnedFolder({400, 300}, {"Width=400", "Height=300", "NormalState=Normal"},
                      QStringList{"Object=Web", "Startpage=<_currentdir_>\\page.html", "end"} +
                          StateWithWeb("Normal", {50, 50, 300, 200}));
    QFile page(folder->Path(QStringLiteral("page.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<body style='margin:0;background:" + kPageColour.name().toLatin1() + "'>");
    page.close();
    TKVBuilder window(folder->Folders());
    window.move(0, 0);
    QSignalSpy loaded(window.Web, &TEmbeddedWB::loadFinished);
    window.show();
    QVERIFY(loaded.wait(60000));
    QList<QQuickWidget*> views;
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* view = qobject_cast<QQuickWidget*>(widget)) views << view;
    QCOMPARE(views.size(), 1);
    QTRY_VERIFY(views[0]->quickWindow()->rendererInterface());
    QCOMPARE(views[0]->quickWindow()->rendererInterface()->graphicsApi() ==
                 QSGRendererInterface::Software,
             software);
    // The view is part of the skinned window, one window on the screen,
    // which draws through OpenGL only where the views do; the page is on
    // screen either way.
    QCOMPARE(ShownWindows(), QList<QWindow*>{window.windowHandle()});
    QCOMPARE(window.windowHandle()->surfaceType(),
             software ? QSurface::RasterSurface : QSurface::OpenGLSurface);
    const QPoint centre = window.Web->mapToGlobal(window.Web->rect().center());
    QTRY_COMPARE_WITH_TIMEOUT(ScreenAt(centre), kPageColour, 30000);
#ifdef Q_OS_LINUX
    // Views drawn in software need no OpenGL: no driver was loaded for them
    // (under Mesa's software renderer, a compiler), and programs the browser
    // starts see the toolkit's variables as the user set them.
    QCOMPARE(DriverLoaded(), !software);
    QVERIFY(qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"));
#endif
  }
};

VENEER_ENGINE_MODULE_TEST_MAIN(TestViewDrawing)

#include "tst_viewdrawing.moc"
