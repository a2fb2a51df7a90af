#pragma once

#include <QRegion>

// Regions compare by how they are made up; this compares what they cover.
inline bool SameArea(const QRegion& a, const QRegion& b) {
  return a.xored(b).isEmpty();
}
