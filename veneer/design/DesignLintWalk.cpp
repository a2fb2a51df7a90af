/*
 * Flattens the walk over a design's records into the lists that the lint checks read. WalkRecords
 * drives the visitor, whose callbacks get 0-based lines and store them 1-based. A record's own
 * lines go straight into the result, while a nested action is gathered in action_ and joins its
 * record when it ends.
 */
#include "design/DesignLintWalk.h"

#include <utility>

#include "base/TDesignLines.h"
#include "objects/DesignKeys.h"
#include "objects/RecordWalk.h"
#include "objects/TBAction.h"

namespace {

// Keeps the lines of the kinds' own records, and of the actions nested in
// them (a button's, a hook's) the three that say what they do.
class TLintWalk : public TRecordVisitor {
 public:
  explicit TLintWalk(const TDesignLines& lines) : lines_(lines) {}

  void State(int nameLine) override {
    result.states.append({nameLine + 1, ValueOf(lines_.Line(nameLine))});
  }

  void Record(const TWalkedRecord& record) override {
    if (!record.nested)
      result.records.append({&record.kind, record.opening + 1, record.inState, {}, {}});
    else if (IsAction(record))
      action_ = {record.opening + 1, {}, {}, {}};
  }

  void Line(const TWalkedRecord& record, int index) override {
    const QString line = lines_.Line(index);
    if (!record.nested)
      // The image list's lines are values without keys.
      result.records.last().keys.append(
          {index + 1, record.keys ? KeyOf(line) : QString(), ValueOf(line)});
    else if (IsAction(record))
      ReadActionLine(index, line);
  }

  void RecordEnd(const TWalkedRecord& record) override {
    // The last record in the list must still be the one this action is nested in.
    if (record.nested && IsAction(record)) result.records.last().actions.append(action_);
  }

  TLintDesign result;

 private:
  static bool IsAction(const TWalkedRecord& record) {
    // Meant for nested records only, as the callers check first: an own record such as the image
    // list may have no key table.
    return record.keys->Includes(TBAction::kKeys);
  }

  void ReadActionLine(int index, const QString& line) {
    const QString key = KeyOf(line);
    if (key == QLatin1String("Target")) {
      action_.target = ValueOf(line);
      // Moves from the action's opening line to its Target line, so that warnings point there.
      action_.line = index + 1;
    } else if (key == QLatin1String("Command")) {
      action_.command = ValueOf(line);
    } else if (key == QLatin1String("Parameter")) {
      action_.parameter = ValueOf(line);
    }
  }

  const TDesignLines& lines_;
  TLintAction action_;
};

}  // namespace

TLintDesign WalkDesign(const TDesignHost& design, const TDesignLines& lines) {
  TLintWalk walk(lines);
  WalkRecords(lines, walk, &design);
  // A member is not moved implicitly on return; without this the lists would be copied.
  return std::move(walk.result);
}
