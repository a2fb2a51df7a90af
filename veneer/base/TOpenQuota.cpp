#include "base/TOpenQuota.h"

TOpenQuota::TOpenQuota(int perSecond, int open) : perSecond_(perSecond), maxOpen_(open) {}

QString TOpenQuota::Refusal(qint64 nowMs) {
  while (!recent_.empty() && nowMs - recent_.front() >= 1000) recent_.pop_front();
  if (open_ >= maxOpen_) return QStringLiteral("%1 opened by pages are open").arg(maxOpen_);
  if (int(recent_.size()) >= perSecond_)
    return QStringLiteral("more than %1 openings in a second").arg(perSecond_);
  // Refused requests are not recorded, so retrying never prolongs a refusal.
  recent_.push_back(nowMs);
  return QString();
}

void TOpenQuota::Opened() {
  ++open_;
}

void TOpenQuota::Closed() {
  if (open_ > 0) --open_;
}
