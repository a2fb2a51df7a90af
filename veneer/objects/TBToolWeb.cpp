/*
 * Reads a tool web view's record and puts its browser on the control the record names. The key
 * table sends each line either straight into a field or through a setter that also acts on the
 * browser or the reload timer. Bounds and anchors are only stored while the lines are read;
 * StateRecordRead applies them together afterwards, so their order in the record does not matter.
 * Without a browser the values are still kept, and the steps that need a control do nothing.
 */
#include "TBToolWeb.h"

#include <QTimer>
#include <algorithm>
#include <climits>

#include "DesignControls.h"
#include "TAnchoring.h"
#include "TBHooks.h"
#include "TDesignHost.h"
#include "TDesignLines.h"
#include "UKelForm.h"

TBToolWeb::TBToolWeb(TDesignHost& owner, TEmbeddedWB* browser)
    : TBWebView(owner, browser), ReloadTimer(new QTimer(this)) {}

namespace {

using T = TBToolWeb;
using V = TValueType;
const TKeyRule kToolWebKeys[] = {
    {"Name", V::Text, true, Call<&T::SetNameAtLoad>},
    {"Parent", V::Text, true, Call<&T::SetParentByName>},
    {"Top", V::Extent, false, Store<&T::Top>},
    {"Left", V::Extent, false, Store<&T::Left>},
    {"Width", V::Extent, false, Store<&T::Width>},
    {"Height", V::Extent, false, Store<&T::Height>},
    {"Startpage", V::Text, false, Store<&T::StartPage>},
    {"Reload", V::Integer, false, Call<&T::SetReload>},
    {"ZOrder", V::Integer, false, ReadZOrderKey},
    {"Forward", V::Boolean, false, Store<&T::Forward>},
    {"Alignment", V::Anchors, false, StoreAlignment<&T::Alignment, &T::Anchors>},
    {"Visible", V::Boolean, false, Call<&T::SetVisible>},
    {"ScrollBars", V::Boolean, false, Call<&T::SetScrollBars>},
};

}  // namespace

// The hooks block nests inside this record and is read by its own key table.
const TKeyTable TBToolWeb::kKeys =
    WithSubRecord(KeyTable("Toolweb", kToolWebKeys), TBHooks::kOpening, &TBHooks::kKeys);

void TBToolWeb::SetNameAtLoad(const QString& name) {
  RegisterName(name);
  NameBrowser(name);
}

void TBToolWeb::SetParentByName(const QString& name) {
  ParentName = name;
  QWidget* browser = Control();
  if (!browser) return;
  // A name that gives no control leaves the browser where nobody sees it.
  QWidget* parent = Owner().FindControl(name);
  // The view's own name would find the browser itself, and a widget cannot be its own parent.
  if (!parent || parent == browser) return;
  browser->setParent(parent);
  // Visible still has its default of true if the record's "Visible" line comes later; SetVisible
  // then corrects the browser.
  browser->setVisible(Visible);  // a new parent hides a widget until it is shown again
}

// Zero or a negative number turns reloading off; a positive one restarts the interval from now.
void TBToolWeb::SetReload(int seconds) {
  if (seconds <= 0) {
    ReloadTimer->stop();
    return;
  }
  // Capped before the change to milliseconds so that the product fits an int: 30 gives 30000, and
  // anything above 2147483 seconds counts as 2147483.
  ReloadTimer->start(std::min(seconds, INT_MAX / 1000) * 1000);
}

void TBToolWeb::SetVisible(bool visible) {
  Visible = visible;
  if (QWidget* browser = Control()) browser->setVisible(visible);
}

void TBToolWeb::SetScrollBars(bool on) {
  ScrollBars = on;
  ApplyScrollBars(on);
}

// StartPage keeps its placeholders; they are expanded anew at each call.
QString TBToolWeb::StartPageUrl() const {
  return ExpandParameter(StartPage);
}

void TBToolWeb::StateRecordRead() {
  QWidget* browser = Control();
  if (!browser) return;
  QWidget* parent = browser->parentWidget();
  // Still in the holder means that no parent was found, so there is nothing to place it against.
  if (!parent || parent == Owner().ControlHolder()) return;
  browser->setGeometry(BoundsOn(parent));
  // From here on the browser keeps its distances as its parent changes size.
  TAnchoring::Of(parent).Anchor(browser, Anchors);
}

QRect TBToolWeb::BoundsOn(const QWidget* parent) const {
  // The null check matters in a headless design, where a null parent would otherwise equal the
  // null main window.
  if (parent && parent == Owner().MainForm())
    return PlaceBothAxes(Owner(), Anchors, {Left, Top, Width, Height});
  // A negative size becomes 0: width 200 and height -1 give 200 by 0. The anchors play no part in
  // this first placing.
  return QRect(Left, Top, std::max(Width, 0), std::max(Height, 0));
}
