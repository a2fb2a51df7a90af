#pragma once

#include <QString>

// A notice on the desktop, through its notification service where there is
// one (freedesktop notifications on the session bus). The call does not wait:
// the trace says afterwards whether the notice was shown,
//   veneer: notice title=… via=desktop|none
void ShowDesktopNotice(const QString& title, const QString& body);
