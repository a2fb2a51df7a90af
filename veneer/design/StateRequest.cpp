#include "design/StateRequest.h"

#include <algorithm>

#include "base/DesignErrors.h"
#include "base/ValueForms.h"

namespace {

// The number after a state name, or nothing when it is not one.
std::optional<int> SizePart(const QString& text) {
  try {
    return StrToInt(text);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

}  // namespace

QString StateNameOf(const QString& text) {
  return text.section(QLatin1Char(','), 0, 0);
}

std::optional<QSize> StateSizeOf(const QString& text) {
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  if (comma < 0) return std::nullopt;
  const QString rest = text.mid(comma + 1, 1000);
  const qsizetype second = rest.indexOf(QLatin1Char(','));
  if (second < 0) return std::nullopt;  // a width alone is no size
  const std::optional<int> w = SizePart(rest.left(second));
  const std::optional<int> h = SizePart(rest.mid(second + 1));
  if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
  return QSize(std::min(*w, kMaxExtent), std::min(*h, kMaxExtent));
}
