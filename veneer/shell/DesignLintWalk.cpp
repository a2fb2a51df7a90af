/*
 * Flattens a design's lines into a list of records and a list of states, each with the 1-based
 * line it stands on. One cursor is passed by reference from reader to reader; each leaves it on
 * its closing line, and the calling loop steps past it. Which records in a state count is asked of
 * the host, so the design has to be loaded first.
 */
#include "DesignLintWalk.h"

#include <utility>

#include "DesignKinds.h"
#include "TDesignLines.h"

namespace {

const QLatin1String kEnd("end");

// Serves a single Run, which moves the result out at the end.
class TWalk {
 public:
  TWalk(const TDesignHost& design, const TDesignLines& lines) : design_(design), lines_(lines) {}

  TLintDesign Run() {
    for (int cursor = 2; cursor < lines_.Count(); ++cursor) {
      const TDesignKind* kind = KindOfLine(lines_.Line(cursor));
      if (!kind) continue;
      if (QByteArrayView(kind->word) == QByteArrayView("State"))
        ReadState(cursor);
      else
        ReadRecord(kind, cursor, false);
    }
    // A member is not moved by a plain return; without std::move both lists would be copied.
    return std::move(result_);
  }

 private:
  // The count is tested first, so a record without a closing line ends with the file and no line
  // past it is read.
  bool More(int cursor, QLatin1String closing) const {
    return cursor < lines_.Count() && lines_.Line(cursor) != closing;
  }

  // As the state application reads it: a record whose object exists is read
  // whole; any other line is passed over by itself.
  void ReadState(int& cursor) {
    ++cursor;
    // The line after the opening one gives the name, whatever its key.
    result_.states.append({cursor + 1, ValueOf(lines_.Line(cursor))});
    for (++cursor; More(cursor, QLatin1String("endState")); ++cursor) {
      const TDesignKind* kind = KindOfLine(lines_.Line(cursor));
      if (kind && kind->stateObject && kind->stateObject(design_, lines_, cursor))
        ReadRecord(kind, cursor, true);
    }
  }

  // The cursor stands on the opening line and ends on the closing one.
  void ReadRecord(const TDesignKind* kind, int& cursor, bool inState) {
    const QByteArrayView word(kind->word);
    // Which sub-record the kind's reader hands on.
    const bool hooks = word == QByteArrayView("Web") || word == QByteArrayView("Toolweb");
    const bool action = word == QByteArrayView("Button");
    // An image list's lines get an empty key, since each is an image name and not a setting.
    const bool list = word == QByteArrayView("Bitmaps");
    TLintRecord record{kind, cursor + 1, inState, {}, {}};
    // A nested reader stops on its own "end", which the loop's step then passes, so it does not
    // close this record. Sub-records the kind does not hand on are kept as plain keys.
    for (++cursor; More(cursor, kEnd); ++cursor) {
      const QString line = lines_.Line(cursor);
      if (hooks && line == QLatin1String("Object=Hooks"))
        ReadHooks(cursor, record);
      else if (action && line == QLatin1String("Object=Action"))
        record.actions.append(ReadAction(cursor));
      else if (list)
        record.keys.append({cursor + 1, QString(), ValueOf(line)});
      else
        record.keys.append({cursor + 1, KeyOf(line), ValueOf(line)});
    }
    result_.records.append(std::move(record));
  }

  void ReadHooks(int& cursor, TLintRecord& record) {
    for (++cursor; More(cursor, kEnd); ++cursor) {
      if (KeyOf(lines_.Line(cursor)) != QLatin1String("Hook")) continue;
      ++cursor;  // the line after a "Hook" line is not read
      // With a "Hook" at cursor 10, the action opens at 11 and its first line read is 12.
      record.actions.append(ReadAction(cursor));
    }
  }

  TLintAction ReadAction(int& cursor) {
    TLintAction action{cursor + 1, {}, {}, {}};
    for (++cursor; More(cursor, kEnd); ++cursor) {
      const QString line = lines_.Line(cursor);
      const QString key = KeyOf(line);
      if (key == QLatin1String("Target")) {
        action.target = ValueOf(line);
        action.line = cursor + 1;
      } else if (key == QLatin1String("Command")) {
        action.command = ValueOf(line);
      } else if (key == QLatin1String("Parameter")) {
        action.parameter = ValueOf(line);
      }
    }
    return action;
  }

  const TDesignHost& design_;
  const TDesignLines& lines_;
  TLintDesign result_;
};

}  // namespace

TLintDesign WalkDesign(const TDesignHost& design, const TDesignLines& lines) {
  return TWalk(design, lines).Run();
}
