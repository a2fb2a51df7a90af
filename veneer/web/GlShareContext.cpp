#include "web/GlShareContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QThread>
#include <utility>

#include "base/ViewRenderer.h"

// Exported by the toolkit, though not in its public headers: the shared
// context its windows and OpenGL widgets take.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// Stands in for the shared context while the real one is made: both the
// toolkit and the engine make their own only when there is none.
QOpenGLContext* placeholder = nullptr;
QThread* maker = nullptr;
QOpenGLContext* made = nullptr;

}  // namespace

void ReserveGlShareContext() {
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Windows ready for OpenGL-drawn views draw through the context from
  // their first frame: the toolkit makes it with the application.
  if (ViewsAskedThroughOpenGl()) return;
  placeholder = new QOpenGLContext;
  qt_gl_set_global_share_context(placeholder);
}

void MakeGlShareContextBeside() {
  if (!placeholder || maker) return;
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
  // Without a display nothing was made, and nothing is shared.
  qt_gl_set_global_share_context(made);
  delete std::exchange(placeholder, nullptr);
}
