#include "web/GlShareContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QThread>
#include <utility>

#include "base/ViewRenderer.h"
#include "web/XDirectRendering.h"

// Exported by the toolkit, though not in its public headers: the shared
// context its windows and OpenGL widgets take.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// Stands in for the shared context while the real one is made: both the
// toolkit and the engine make their own only when there is none.
QOpenGLContext* placeholder = nullptr;
QThread* maker = nullptr;
QOpenGLContext* made = nullptr;
// Whether the views may draw through OpenGL, and so need the context.
bool contextNeeded = true;
// The variable that keeps the toolkit's OpenGL support off, set by the
// program only until the toolkit has read it.
constexpr char kGlIntegration[] = "QT_XCB_GL_INTEGRATION";
QtMessageHandler passedOn = nullptr;

// The engine finds no OpenGL where the program switched it off, and says so
// at every start; it then composes in software, as it would have.
void DropNoOpenGlWarning(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
  if (type == QtWarningMsg &&
      message.trimmed() == QLatin1String("No suitable graphics backend found"))
    return;
  if (passedOn) passedOn(type, context, message);
}

}  // namespace

void ReserveGlShareContext() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Windows ready for OpenGL-drawn views draw through the context from
  // their first frame: the toolkit makes it with the application.
  if (ViewsAskedThroughOpenGl()) return;
  placeholder = new QOpenGLContext;
  qt_gl_set_global_share_context(placeholder);
}

void SettleGlIntegration() {
  if (!placeholder) return;
  // Views drawn in software need no OpenGL at all: the software renderer was
  // asked for, or the display can only render OpenGL in software, where the
  // views are drawn in software anyway (see ViewDrawing). Then the toolkit's
  // OpenGL support stays off, and no driver is loaded: under Mesa's software
  // renderer, a compiler whose loading and set-up the engine waited for.
  contextNeeded = ViewRendererAskedFor() != "software" && XServerRendersDirectly();
  if (contextNeeded || !qEnvironmentVariableIsEmpty(kGlIntegration)) return;
  // The toolkit reads the variable the first time it is asked about
  // OpenGL; after that, programs the browser starts see it as the user set it.
  qputenv(kGlIntegration, "none");
  QOpenGLContext::supportsThreadedOpenGL();
  qunsetenv(kGlIntegration);
  passedOn = qInstallMessageHandler(&DropNoOpenGlWarning);
}

void MakeGlShareContextBeside() {
  if (!placeholder || maker || !contextNeeded) return;
  // The platform sets up its OpenGL support the first time a widget asks
  // whether there is any; that set-up is cheap (no driver is loaded), but
  // must not race with the maker's, so it is done here first.
  delete new QOpenGLWidget;
  QThread* uiThread = QThread::currentThread();
  maker = QThread::create([uiThread] {
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    context->moveToThread(uiThread);
    made = context;
  });
  maker->start();
}

void AwaitGlShareContext() {
  if (!placeholder) return;
  if (maker) {
    maker->wait();
    delete std::exchange(maker, nullptr);
  }
  // Where none is needed, the stand-in (never created) stays shared: the
  // engine reads the shared context's format as it starts.
  if (!contextNeeded) return;
  // Without a display nothing was made, and nothing is shared.
  qt_gl_set_global_share_context(made);
  delete std::exchange(placeholder, nullptr);
}

void EndGlShareContext() {
  AwaitGlShareContext();
  if (!placeholder) return;
  qt_gl_set_global_share_context(nullptr);
  delete std::exchange(placeholder, nullptr);
}
