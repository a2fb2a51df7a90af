#pragma once

#include <QString>
#include <QtGlobal>
#include <deque>

// Bounds what pages may open (windows, browser processes): at most a few
// openings in any one second and a fixed number open at once, so that a page
// that opens windows in a loop cannot fill the machine.
class TOpenQuota {
 public:
  TOpenQuota(int perSecond, int open);

  // Why one more may not open at nowMs (a steady clock in milliseconds), or
  // an empty text when it may; a granted opening counts against the rate at
  // once and against those open from Opened on.
  QString Refusal(qint64 nowMs);
  void Opened();
  void Closed();
  int Open() const { return open_; }

 private:
  const int perSecond_;
  const int maxOpen_;
  int open_ = 0;
  std::deque<qint64> recent_;  // when the openings of the last second were granted, oldest first
};
