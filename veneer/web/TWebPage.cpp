#include "TWebPage.h"

bool TWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
  bool cancel = false;
  // The engine does not tell a frame's name; a frame navigation only needs
  // one that is not empty.
  emit BeforeNavigate2(url, isMainFrame ? QString() : QStringLiteral("_frame"), &cancel);
  return !cancel;
}
