#include "objects/RecordWalk.h"

#include "base/TDesignLines.h"
#include "objects/DesignKeys.h"
#include "objects/DesignKinds.h"

namespace {

class TWalk {
 public:
  TWalk(const TDesignLines& lines, TRecordVisitor& visitor, const TDesignHost* design)
      : lines_(lines), visitor_(visitor), design_(design) {}

  // The top-level records, from the line after the header's two.
  void Run() {
    for (int index = 2; index < lines_.Count(); ++index) {
      const TDesignKind* kind = KindOfLine(lines_.Line(index));
      if (!kind) continue;
      if (kind->holdsRecords)
        index = State(index + 1, *kind);
      else
        index = Record({*kind, kind->keys, index, false, false}, QLatin1String(kind->closing));
    }
  }

 private:
  // From the name line to the state's closing line; returns its index. Only
  // records that the state application re-reads count; it passes over any
  // other line by itself.
  int State(int index, const TDesignKind& state) {
    visitor_.State(index);
    const QByteArrayView closing(state.closing);
    for (++index; index < lines_.Count() && lines_.Bytes(index) != closing; ++index) {
      const TDesignKind* kind = KindOfLine(lines_.Line(index));
      if (kind && kind->stateObject && (!design_ || kind->stateObject(*design_, lines_, index)))
        index = Record({*kind, kind->keys, index, false, true}, QLatin1String(kind->closing));
    }
    return index;
  }

  // From the opening line to the closing one; returns its index, or the
  // line count when it has none.
  int Record(const TWalkedRecord& record, QLatin1String closing) {
    visitor_.Record(record);
    const TKeyTable* keys = record.keys;
    const QString subOpening = keys && keys->sub ? OpeningLine(keys->sub->kind) : QString();
    const QLatin1String entryKey(keys && keys->entry ? keys->entry->kind : nullptr);
    int index = record.opening + 1;
    for (; index < lines_.Count(); ++index) {
      const QString line = lines_.Line(index);
      if (line == closing) break;
      if (keys && keys->sub && line == subOpening)
        index = Nested(record, *keys->sub, index);
      else if (keys && keys->entry && KeyOf(line) == entryKey)
        index = Nested(record, *keys->entry, index + 1);
      else
        visitor_.Line(record, index);
    }
    visitor_.RecordEnd(record);
    return index;
  }

  int Nested(const TWalkedRecord& outer, const TKeyTable& keys, int opening) {
    return Record({outer.kind, &keys, opening, true, outer.inState}, QLatin1String(kRecordEnd));
  }

  const TDesignLines& lines_;
  TRecordVisitor& visitor_;
  const TDesignHost* design_;
};

}  // namespace

void WalkRecords(const TDesignLines& lines, TRecordVisitor& visitor, const TDesignHost* design) {
  TWalk(lines, visitor, design).Run();
}
