/*
 * Holds the font keys that records share and works out where anchored controls go on the resized
 * main window. Each font handler changes a copy of the control's font or palette and sets it back,
 * so successive keys build on each other. The placement functions measure the window's growth over
 * its skin, solve an axis with PlaceOnAxis and join the results into a rectangle; with no main
 * window, the designed bounds come back unchanged.
 */
#include "objects/DesignControls.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cfenv>
#include <cmath>

#include "objects/TBMainDialog.h"
#include "objects/TBPanel.h"
#include "objects/TDesignHost.h"
#include "skin/KUtilities.h"
#include "skin/TBitmap32.h"
#include "skin/UKelForm.h"

namespace {

// Heights beyond this are no text size; they are clamped.
constexpr int kLargestFontHeight = 2000;

// position ÷ designed extent × extent, in extended precision, to the nearest
// integer with halves to the even neighbour.
int ProportionalPosition(int position, int designed, int current) {
  // Position 50 of 200 designed becomes 75 at an extent of 300; 5 of 10 at an extent of 25 gives
  // 12.5, which rounds to the even 12.
  const long double share = static_cast<long double>(position) / designed * current;
  // nearbyintl follows the thread's rounding mode, so the mode is set for this one call and the
  // caller's is put back.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const long double rounded = std::nearbyintl(share);
  std::fesetround(mode);
  // Clamped before the cast, since converting a value that int cannot hold is undefined.
  return int(std::clamp<long double>(rounded, -kMaxExtent, kMaxExtent));
}

// How much larger the main window is now than the skin it was designed on.
QSize GrowthBeyondSkin(TDesignHost& host, const QWidget& window) {
  const TBitmap32* skin = GetMedia(MediaList, host.MainDialog->Bitmap, host.Folders);
  // A window 900 wide on a skin 800 wide gives 100; a window smaller than its skin gives a
  // negative growth.
  return {ExtentSum(window.width(), -skin->Width()), ExtentSum(window.height(), -skin->Height())};
}

}  // namespace

int PixelSizeOfHeight(const QFont& font, int height) {
  // Clamping first also keeps the negation below from overflowing on the smallest int.
  height = std::clamp(height, -kLargestFontHeight, kLargestFontHeight);
  if (height < 0) return -height;
  // A cell height: the size whose ascent and descent make that height.
  QFont probe(font);
  probe.setPixelSize(100);
  const int cell = QFontMetrics(probe).height();
  // If the font's cell is 125 pixels at size 100, a cell height of 25 gives size 20. The inner
  // bound avoids a division by zero, the outer one a pixel size of 0, which Qt does not accept.
  return std::max(1, int(std::lround(height * 100.0 / std::max(cell, 1))));
}

namespace {

void SetFontName(TBKel& object, const QString& name) {
  QWidget* control = object.Control();
  if (!control) return;
  QFont font = control->font();
  font.setFamily(name);
  control->setFont(font);
}

void SetFontColour(TBKel& object, int value) {
  QWidget* control = object.Control();
  if (!control) return;
  const QColor colour = ColorFromDesign(value);
  QPalette palette = control->palette();
  // Labels draw their text with WindowText and edits with Text, so both roles are set for the one
  // key to serve either.
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  control->setPalette(palette);
}

void SetFontHeight(TBKel& object, int height) {
  QWidget* control = object.Control();
  if (!control || height == 0) return;  // 0: the font's own size
  QFont font = control->font();
  font.setPixelSize(PixelSizeOfHeight(font, height));
  control->setFont(font);
}

enum class TFontStyle { Bold, Italic, Underline, StrikeOut, None };

}  // namespace

// A specialisation cannot stand inside an unnamed namespace when its template is outside, so the
// namespace is closed around it.
template <>
struct TWordsOf<TFontStyle> {
  using E = TFontStyle;
  static constexpr TWord kWords[] = {Word("Bold", E::Bold), Word("Italic", E::Italic),
                                     Word("Underline", E::Underline),
                                     Word("StrikeOut", E::StrikeOut)};
  // What "bold" or "Bold Italic" reads as, since a word must match the whole value, letter case
  // included; AddFontStyle then adds nothing. Two styles take two lines.
  static constexpr E kNone = E::None;
};

namespace {

void AddFontStyle(TBKel& object, TFontStyle style) {
  QWidget* control = object.Control();
  if (!control) return;
  QFont font = control->font();
  switch (style) {
    case TFontStyle::Bold:
      font.setBold(true);
      break;
    case TFontStyle::Italic:
      font.setItalic(true);
      break;
    case TFontStyle::Underline:
      font.setUnderline(true);
      break;
    case TFontStyle::StrikeOut:
      font.setStrikeOut(true);
      break;
    case TFontStyle::None:
      break;
  }
  control->setFont(font);
}

namespace K = KeyType;
const TKeyRule kFontRules[] = {
    Key<K::Text, SetFontName>("Fontname", "", "the font family"),
    Key<K::Colour, SetFontColour>("Fontcolor", "", "the text colour"),
    Key<K::Integer, SetFontHeight>("Fontheight", "0",
                                   "negative: the character height; positive: the cell height"),
    Key<K::Words<TFontStyle>, AddFontStyle>("Fontstyle", "", "a style added to the font"),
};

}  // namespace

const TKeyTable kFontKeys = KeyTable("Font", kFontRules);

QWidget* MainOrPanelWindow(TDesignHost& host, const QString& name) {
  TBKel* object = host.FindObject(name);
  // qobject_cast gives null for a null object, so a name that finds nothing ends at the last
  // return.
  if (qobject_cast<TBMainDialog*>(object)) return host.MainForm();
  if (qobject_cast<TBPanel*>(object)) return object->Control();
  return nullptr;
}

TSpan PlaceOnAxis(bool nearEnd, bool farEnd, int position, int size, int grow, int designed,
                  int current) {
  // With size 100 and growth 50 the control becomes 150 wide; a growth of -120 stops at 0 instead
  // of turning the size negative.
  if (nearEnd && farEnd) return {position, std::max(ExtentSum(size, grow), 0)};
  if (farEnd) return {ExtentSum(position, grow), std::max(size, 0)};
  // A designed extent of 0 gives no share: the designed position stays.
  if (!nearEnd && designed > 0) position = ProportionalPosition(position, designed, current);
  return {position, std::max(size, 0)};
}

QRect PlaceAgainstWindow(TDesignHost& host, const TAnchors& anchors, int left, int top, int width,
                         int height) {
  TKelForm* window = host.MainForm();
  if (!window) return {left, top, width, height};
  const QSize grow = GrowthBeyondSkin(host, *window);
  const TSpan x = PlaceOnAxis(anchors.left, anchors.right, left, width, grow.width(),
                              host.MainDialog->Width, window->width());
  // Vertically only the top anchor counts: without it the control moves by the whole growth, and
  // the bottom anchor neither stretches it nor matters otherwise.
  return {x.position, anchors.top ? top : ExtentSum(top, grow.height()), x.size, height};
}

QRect PlaceBothAxes(TDesignHost& host, const TAnchors& anchors, const QRect& designed) {
  TKelForm* window = host.MainForm();
  if (!window) return designed;
  // Stretching and moving use the growth over the skin's size, while the proportional share uses
  // the main dialog's designed size; the two may differ.
  const QSize grow = GrowthBeyondSkin(host, *window);
  const TSpan x = PlaceOnAxis(anchors.left, anchors.right, designed.x(), designed.width(),
                              grow.width(), host.MainDialog->Width, window->width());
  const TSpan y = PlaceOnAxis(anchors.top, anchors.bottom, designed.y(), designed.height(),
                              grow.height(), host.MainDialog->Height, window->height());
  return {x.position, y.position, x.size, y.size};
}
