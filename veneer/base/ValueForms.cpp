#include "base/ValueForms.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <limits>

#include "base/DesignErrors.h"

int StrToInt(const QString& value) {
  const auto fail = [&] {
    throw EConvertError(
        QStringLiteral("'%1' is not a valid integer value").arg(ValueInMessage(value)));
  };
  qsizetype i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == QLatin1Char('-') || value[i] == QLatin1Char('+'))) {
    negative = value[i] == QLatin1Char('-');
    ++i;
  }
  if (i == value.size()) fail();
  qint64 magnitude = 0;
  for (; i < value.size(); ++i) {
    const char16_t c = value[i].unicode();
    if (c < u'0' || c > u'9') fail();
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > qint64(std::numeric_limits<int>::max()) + 1) fail();
  }
  const qint64 result = negative ? -magnitude : magnitude;
  if (result > std::numeric_limits<int>::max()) fail();
  return int(result);
}

int StrToExtent(const QString& value) {
  return ExtentSum(StrToInt(value));
}

bool StrToBool(const QString& value) {
  return value == QLatin1String("1");
}

namespace {

struct TSystemColor {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// The Windows system colour indexes, by the palette role that plays the same part.
const TSystemColor kSystemColors[] = {
    {QPalette::Active, QPalette::Mid},                // 0 scroll bar
    {QPalette::Active, QPalette::Window},             // 1 background (desktop)
    {QPalette::Active, QPalette::Highlight},          // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},        // 3 inactive caption
    {QPalette::Active, QPalette::Window},             // 4 menu
    {QPalette::Active, QPalette::Base},               // 5 window
    {QPalette::Active, QPalette::Shadow},             // 6 window frame
    {QPalette::Active, QPalette::WindowText},         // 7 menu text
    {QPalette::Active, QPalette::Text},               // 8 window text
    {QPalette::Active, QPalette::HighlightedText},    // 9 caption text
    {QPalette::Active, QPalette::Mid},                // 10 active border
    {QPalette::Inactive, QPalette::Mid},              // 11 inactive border
    {QPalette::Active, QPalette::Dark},               // 12 application workspace
    {QPalette::Active, QPalette::Highlight},          // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},    // 14 highlighted text
    {QPalette::Active, QPalette::Button},             // 15 button face
    {QPalette::Active, QPalette::Dark},               // 16 button shadow
    {QPalette::Disabled, QPalette::Text},             // 17 grey text
    {QPalette::Active, QPalette::ButtonText},         // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText},  // 19 inactive caption text
    {QPalette::Active, QPalette::Light},              // 20 button highlight
    {QPalette::Active, QPalette::Shadow},             // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},           // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},        // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},        // 24 info background
    {QPalette::Active, QPalette::Button},             // 25 (unused index)
    {QPalette::Active, QPalette::Link},               // 26 hot light
    {QPalette::Active, QPalette::Highlight},          // 27 gradient active caption
    {QPalette::Inactive, QPalette::Highlight},        // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},          // 29 menu highlight
    {QPalette::Active, QPalette::Window},             // 30 menu bar
};

}  // namespace

QColor ColorFromDesign(int value) {
  const quint32 bits = quint32(value);
  if (bits & 0x80000000u) {
    const quint32 index = bits & 0xFFu;
    if (index >= std::size(kSystemColors)) return QColor(Qt::black);
    const TSystemColor& c = kSystemColors[index];
    return QGuiApplication::palette().color(c.group, c.role);
  }
  return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

TAnchors AnchorsFromValue(const QString& value) {
  TAnchors a;
  a.left = value.contains(QLatin1String("left"));
  a.top = value.contains(QLatin1String("top"));
  a.right = value.contains(QLatin1String("right"));
  a.bottom = value.contains(QLatin1String("bottom"));
  return a;
}
