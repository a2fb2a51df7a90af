#include "engine/ViewDrawing.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QOpenGLContext>

#include "base/ViewRenderer.h"

#if QT_CONFIG(xcb)
#include <X11/Xlib.h>  // last: its macros clash with Qt's names
#endif

namespace {

#if QT_CONFIG(xcb)
// Mesa's GLX says whether its renderer for a screen is accelerated
// (GLX_MESA_query_renderer), with no context current. Another vendor's
// library, or one that forwards OpenGL to another display, does not have
// it: taken as hardware.
bool MesaRendersInSoftware(const QOpenGLContext& context, Display* display) {
  using QueryRendererInteger = int (*)(Display*, int, int, int, unsigned int*);
  constexpr int kAccelerated = 0x8186;  // GLX_RENDERER_ACCELERATED_MESA
  const auto query =
      reinterpret_cast<QueryRendererInteger>(context.getProcAddress("glXQueryRendererIntegerMESA"));
  unsigned int accelerated = 1;
  return query && query(display, DefaultScreen(display), 0, kAccelerated, &accelerated) &&
         accelerated == 0;
}
#endif

// Whether the shared OpenGL context is rendered in software; true where
// there is none.
bool DisplayDrawsOpenGlInSoftware() {
  const QOpenGLContext* context = QOpenGLContext::globalShareContext();
  // No OpenGL at all: software is what there is.
  if (!context || !context->isValid()) return true;
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 && x11->display()) return MesaRendersInSoftware(*context, x11->display());
#endif
  return false;
}

}  // namespace

bool ViewsDrawnInSoftware() {
  static const bool software = [] {
    const QByteArray asked = ViewRendererAskedFor();
    return asked.isEmpty() ? DisplayDrawsOpenGlInSoftware() : asked == "software";
  }();
  return software;
}
