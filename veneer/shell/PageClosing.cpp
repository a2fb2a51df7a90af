/*
 * Puts the closing question to browsers one at a time: each consent leads to the next question,
 * and an empty queue emits Allowed. A refusal drops the rest of the queue without a signal, and
 * Ask can then start again.
 */
#include "shell/PageClosing.h"

#include "web/TEmbeddedWB.h"

bool TPageClosing::NoneToAsk(const QList<TEmbeddedWB*>& browsers) {
  for (const TEmbeddedWB* browser : browsers)
    if (browser && browser->EngineStarted()) return false;
  return true;
}

void TPageClosing::Ask(const QList<TEmbeddedWB*>& browsers) {
  if (std::exchange(asking_, true)) return;
  waiting_.clear();
  for (TEmbeddedWB* browser : browsers) waiting_ << browser;
  AskNext();
}

void TPageClosing::AskNext() {
  disconnect(allowed_);
  disconnect(refused_);
  while (!waiting_.isEmpty() && !waiting_.first()) waiting_.removeFirst();
  if (waiting_.isEmpty()) {
    // Cleared before the signal, so that a slot may call Ask again.
    asking_ = false;
    emit Allowed();
    return;
  }
  TEmbeddedWB* browser = waiting_.takeFirst();
  // Connected before the question, so that an answer given within the call is heard.
  allowed_ = connect(browser, &TEmbeddedWB::CloseAllowed, this, &TPageClosing::AskNext);
  refused_ = connect(browser, &TEmbeddedWB::CloseRefused, this, &TPageClosing::Stop);
  browser->AskToClose();
}

void TPageClosing::Stop() {
  disconnect(allowed_);
  disconnect(refused_);
  waiting_.clear();
  asking_ = false;
}
