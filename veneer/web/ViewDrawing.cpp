#include "ViewDrawing.h"

#include <QByteArray>
#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#endif

namespace {

// The renderer the toolkit's scene graph takes from the environment.
QByteArray RendererAskedFor() {
  const QByteArray older = qgetenv("QMLSCENE_DEVICE");
  return older.isEmpty() ? qgetenv("QT_QUICK_BACKEND") : older;
}

bool MesaAskedForSoftware() {
  const QByteArray value = qgetenv("LIBGL_ALWAYS_SOFTWARE").toLower();
  return !value.isEmpty() && value != "0" && value != "false" && value != "no";
}

#if QT_CONFIG(xcb)
// An X server draws OpenGL in hardware through direct rendering (DRI3 or
// DRI2) or through the vendor's own GLX (NV-GLX); without any of them the
// client's OpenGL library renders in software.
bool XServerRendersDirectly(xcb_connection_t* connection) {
  static constexpr std::array<const char*, 3> kDirect = {"DRI3", "DRI2", "NV-GLX"};
  std::array<xcb_query_extension_cookie_t, kDirect.size()> cookies{};
  for (size_t i = 0; i < kDirect.size(); ++i)
    cookies[i] =
        xcb_query_extension(connection, static_cast<uint16_t>(std::strlen(kDirect[i])), kDirect[i]);
  bool direct = false;
  for (const xcb_query_extension_cookie_t& cookie : cookies) {
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(connection, cookie, nullptr);
    if (reply && reply->present) direct = true;
    std::free(reply);
  }
  return direct;
}
#endif

}  // namespace

bool DisplayDrawsOpenGlInSoftware() {
  if (MesaAskedForSoftware()) return true;
#if QT_CONFIG(xcb)
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    return !XServerRendersDirectly(x11->connection());
#endif
  return false;
}

bool ViewsDrawnInSoftware() {
  static const bool software = [] {
    const QByteArray asked = RendererAskedFor();
    return asked.isEmpty() ? DisplayDrawsOpenGlInSoftware() : asked == "software";
  }();
  return software;
}
