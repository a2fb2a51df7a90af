#include "skin/SurfaceRoom.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QWidget>

#include "skin/WindowSizing.h"

void KeepSurfaceRoom(QWidget& window, qint64& room) {
  static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  QBackingStore* surface = window.backingStore();
  if (!x11 || !surface || !WindowBeingSized()) return;
  const QSize size = window.size();
  const qint64 pixels = qint64(size.width()) * size.height();
  if (pixels <= room && 2 * pixels > room) return;  // the surface is kept as it is
  // An eighth more each way: about a quarter more pixels. The next paint
  // takes the surface back to the window's size, in the same memory.
  const QSize roomy(size.width() + size.width() / 8, size.height() + size.height() / 8);
  surface->resize(roomy);
  room = qint64(roomy.width()) * roomy.height();
}
