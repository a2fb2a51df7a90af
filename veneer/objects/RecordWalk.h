#pragma once

class TDesignHost;
class TDesignLines;
struct TDesignKind;
struct TKeyTable;

// A record that a walk over design lines meets: a kind's record, or a
// record nested in one (a button's action, a hook list, a hook).
struct TWalkedRecord {
  const TDesignKind& kind;  // the kind of the record it is or stands in
  const TKeyTable* keys;    // null for a record whose lines are no keys (an image list)
  int opening;              // the index of its opening line; for an entry, the line passed over
  bool nested;
  bool inState;  // read when a state is applied, not at load
};

// What a walk reports, in the order of the lines.
class TRecordVisitor {
 public:
  // A state whose name stands at the index.
  virtual void State(int /*nameLine*/) {}
  virtual void Record(const TWalkedRecord& /*record*/) {}
  // A line of the record that opens no record nested in it.
  virtual void Line(const TWalkedRecord& record, int index) = 0;
  virtual void RecordEnd(const TWalkedRecord& /*record*/) {}

 protected:
  ~TRecordVisitor() = default;
};

// Walks a design's records as the loader reads them, nested records by the
// kinds' key tables, and the records of its states as the state
// application re-reads them: with a design, those whose object exists in
// it; without one, every record of a kind that states re-read. Every walk
// ends at the last line, whatever closing line is missing.
void WalkRecords(const TDesignLines& lines, TRecordVisitor& visitor,
                 const TDesignHost* design = nullptr);
