/*
 * Stores a record's lines unread up to its end mark.
 */
#include "objects/TBState.h"

TBState::TBState(TDesignHost& owner) : TBKel(owner) {}

void TBState::ReadRecord(const TDesignLines& lines, int& cursor, TReadMode) {
  FirstLine = cursor + 2;
  const int first = ++cursor;
  while (lines.Bytes(cursor) != QByteArrayView(kStateEnd)) ++cursor;
  lines_ = lines.Slice(first, cursor - first);
}
