#include "skin/UKelForm.h"

#include <QGuiApplication>
#include <QScreen>

#include "base/ValueForms.h"
#include "skin/WindowSizing.h"

namespace {

// The size of the desktop the screens make together, held to the extent.
QSize LargestWindow() {
  QSize desktop;
  for (const QScreen* screen : QGuiApplication::screens())
    desktop = desktop.expandedTo(screen->virtualGeometry().size());
  if (desktop.isEmpty()) return {kMaxExtent, kMaxExtent};
  return desktop.boundedTo({kMaxExtent, kMaxExtent});
}

}  // namespace

TKelForm::TKelForm(QWidget* owner) : TZForm(owner), TKelSkinned(*this, kForm) {
  setWindowTitle(QStringLiteral("KelForm"));
  // A window is never larger than the desktop it can be shown on (the
  // window system of the design tool holds it there too, so designs lose
  // nothing); its skin and buffers stay that size at most.
  FitToScreens();
  connect(qApp, &QGuiApplication::screenAdded, this, &TKelForm::FitToScreens);
  connect(qApp, &QGuiApplication::screenRemoved, this, &TKelForm::FitToScreens);
}

void TKelForm::FitToScreens() {
  setMaximumSize(LargestWindow());
}

void TKelForm::Resize() {
  NoteSizeChange(*this);
  ResizeSkin();
  TZForm::Resize();
}
