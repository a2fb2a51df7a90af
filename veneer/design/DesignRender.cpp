#include "design/DesignRender.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

#include "base/DesignErrors.h"
#include "design/DesignLoader.h"
#include "design/StateRequest.h"
#include "objects/TBMainDialog.h"
#include "objects/TBMainWeb.h"
#include "objects/TBPanel.h"
#include "objects/TBState.h"
#include "objects/TBToolWeb.h"
#include "objects/TDesignHost.h"
#include "skin/UKelForm.h"

namespace {

// The main window with its design and no engine: web views get no browser,
// and stand as placeholders once the window is laid out.
class TRenderWindow : public TKelForm, public TDesignHost {
 public:
  explicit TRenderWindow(const QString& file) {
    // The size and font a window has before its design gives it others.
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);
    setGeometry(224, 149, 758, 494);
    holder_ = new QWidget(this);
    holder_->hide();
    // Relative names in the design are found beside it.
    Folders = TDesignFolders(file, true);
    Graphic->Folders = Folders;
    CreateDesignParts();
    LoadDesign(*this, file);
  }

  QObject* HostObject() override { return this; }
  QWidget* ControlHolder() override { return holder_; }
  TKelForm* MainForm() override { return this; }
  QWidget* FindControl(const QString& name) const override {
    if (name == kMainDialogName) return const_cast<TRenderWindow*>(this);
    return TDesignHost::FindControl(name);
  }
  void SetState(const QString& text) override { EnterState(text, true); }
  void ChangeState(const QString& text) override { EnterState(text, false); }

  // Lays the window out as it is shown first, then switched to the given
  // state, as a button of the design would switch it.
  void Show(const QString& state, const std::optional<QSize>& size) {
    if (!state.isEmpty() && !States.Find(StateNameOf(state)))
      throw EDesignError(LastLoad.file, 0,
                         QStringLiteral("no state named %1").arg(ValueInMessage(state)));
    Graphic->SetSliced(true);
    Orderer.Apply();
    if (MainDialog->Width > 0 && MainDialog->Height > 0)
      resize(MainDialog->Width, MainDialog->Height);
    SetState(MainDialog->NormalState);
    if (!state.isEmpty()) SetState(state);
    if (size) resize(*size);  // held to the minimum and the desktop
    // Panels that travel with the window follow its size.
    ForEachObject<TBPanel>([](TBPanel& panel) {
      if (panel.Travels()) panel.PlaceRelativePanel();
    });
    show();
    ForEachObject<TBPanel>([](TBPanel& panel) {
      if (panel.ShownWithWindow) panel.Show();
    });
    PlacePlaceholders();
    QApplication::processEvents();
  }

 private:
  void EnterState(const QString& text, bool setStateMode) {
    SetStateMode = setStateMode;
    const QString name = StateNameOf(text);
    if (const TBState* state = States.Find(name)) {
      Orderer.Clear();
      ApplyStateRecords(*this, *state);
      Orderer.Apply();
      CurrentState = name;
    }
    if (const std::optional<QSize> size = StateSizeOf(text)) resize(*size);
  }

  void PlacePlaceholders() {
    if (MainWeb->Visible) AddPlaceholder(this, MainWeb->PanelBounds(*this), MainWeb->Name());
    ForEachObject<TBToolWeb>([this](TBToolWeb& view) {
      QWidget* parent = FindControl(view.ParentName);
      if (view.Visible && parent) AddPlaceholder(parent, view.BoundsOn(parent), view.Name());
    });
  }

  // Beneath the design's own controls, as the browsers are.
  static void AddPlaceholder(QWidget* parent, const QRect& bounds, const QString& name) {
    auto* placeholder = new QLabel(name, parent);
    placeholder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeholder->setMargin(3);
    placeholder->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeholder->setAutoFillBackground(true);
    QPalette colours = placeholder->palette();
    colours.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    colours.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    placeholder->setPalette(colours);
    placeholder->setGeometry(bounds);
    placeholder->lower();
    placeholder->show();
  }

  QWidget* holder_;
};

// Draws a window at its place in the picture, opaque inside its shape and
// transparent outside it, as the screen shows it, at the screen's device
// pixel ratio.
void DrawWindow(QPainter& painter, QWidget& window, const QPoint& origin) {
  const qreal ratio = window.devicePixelRatioF();
  QImage shown(window.size() * ratio, QImage::Format_RGB32);
  shown.setDevicePixelRatio(ratio);
  shown.fill(Qt::black);
  window.render(&shown);
  const QRegion shape = window.mask().isEmpty() ? QRegion(window.rect()) : window.mask();
  painter.save();
  painter.translate(window.pos() - origin);
  painter.setClipRegion(shape);
  painter.drawImage(0, 0, shown);
  painter.restore();
}

}  // namespace

QImage RenderDesign(const TRenderRequest& request) {
  TRenderWindow window(request.file);
  window.Show(request.state, request.size);
  QList<QWidget*> shown{&window};
  window.ForEachObject<TBPanel>([&shown](TBPanel& panel) {
    if (panel.Window->isVisible()) shown << panel.Window;
  });
  QRect bounds;
  for (QWidget* each : shown) bounds |= each->geometry();
  // Panels far from the window would make a picture mostly of empty space:
  // it keeps to what one desktop holds, from its top left corner.
  bounds.setSize(bounds.size().boundedTo(window.maximumSize()));
  const qreal ratio = window.devicePixelRatioF();
  QImage picture(bounds.size() * ratio, QImage::Format_ARGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  for (QWidget* each : shown) DrawWindow(painter, *each, bounds.topLeft());
  return picture;
}
