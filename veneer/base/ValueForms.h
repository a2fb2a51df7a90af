#pragma once

#include <QColor>
#include <QString>

// The value forms that design records share.

// Decimal integer with an optional sign, nothing else (no blanks, no hex);
// anything else raises EConvertError.
int StrToInt(const QString& value);

// The most pixels a window, a skin or a place on it may measure, on each
// side and either way from the origin: more than any screen shows, and small
// enough that sums of a few never overflow.
inline constexpr int kMaxExtent = 16384;

// A position or a size: StrToInt held to [-kMaxExtent, kMaxExtent].
int StrToExtent(const QString& value);

// A sum of places and sizes (a design value, a growth, an offset) held to
// [-kMaxExtent, kMaxExtent]: added in 64 bits, so no mix of design values
// and window sizes overflows, and the result is a place a window may take.
template <typename... TParts>
int ExtentSum(TParts... parts) {
  const qint64 sum = (qint64(0) + ... + qint64(parts));
  return int(sum < -kMaxExtent ? -kMaxExtent : sum > kMaxExtent ? kMaxExtent : sum);
}

// Only "1" is true.
bool StrToBool(const QString& value);

// A design colour: 0x00BBGGRR, or with the top bit set a system colour by the
// index in its lowest byte.
QColor ColorFromDesign(int value);

// The words "left", "top", "right", "bottom" found anywhere in the value.
struct TAnchors {
  bool left = true;
  bool top = true;
  bool right = false;
  bool bottom = false;
  bool operator==(const TAnchors& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};
TAnchors AnchorsFromValue(const QString& value);
