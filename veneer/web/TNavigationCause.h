#pragma once

// How many hook firings in a row led to what a browser does. A hook whose
// action makes a browser navigate hands its own step on to that navigation,
// and the hooks that the new page then sets off count on from there; what the
// user or a page starts begins again at 0. So a hook that keeps setting
// itself off, whatever the texts, can be stopped after a fixed number of
// steps, while hooks that merely fire often (a page retrying an address) are
// never mistaken for a chain.
class TNavigationCause {
 public:
  // The step of the hook action that is running now; 0 outside every action.
  static int Acting() { return acting_; }

  // Marks a hook action with its step while it runs.
  class TActing {
   public:
    explicit TActing(int step) : saved_(acting_) { acting_ = step; }
    ~TActing() { acting_ = saved_; }
    TActing(const TActing&) = delete;
    TActing& operator=(const TActing&) = delete;

   private:
    int saved_;
  };

 private:
  static inline int acting_ = 0;
};
