#pragma once

#include "objects/TBAction.h"

// A hook's action with the hook's settings: which event it listens to, whether
// it matches a part of the text, and what it sets a navigation's cancel flag to.
class TBHookAction : public TBAction {
  Q_OBJECT

 public:
  explicit TBHookAction(TDesignHost& owner);

  // A hook list opens one with a line of this key.
  static constexpr char kKind[] = "Hook";
  static const TKeyTable kKeys;
  const TKeyTable* RecordKeys() const override { return &kKeys; }

  // The events a "Source" value takes part in, read from its words once.
  struct TEvents {
    bool url = false;     // it begins with "URL"
    bool status = false;  // it holds "Status"
    bool silent = false;  // it holds "Silent": a status hook that keeps the labels
    bool title = false;   // it is exactly "Title Change"
  };
  void SetSource(const QString& source);
  const TEvents& Events() const { return events_; }

  bool Fuzzy = false;
  bool Cancel = false;
  QString Source;

 private:
  TEvents events_;
};
