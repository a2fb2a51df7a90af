#pragma once

#include <QString>
#include <QStringList>

class QObject;

// What pages open (skinned and plain windows, browser processes), bounded by
// one quota for the whole program and ended with it.

// Why a page may not open one more now, or an empty text when it may.
QString PageOpeningRefusal();
// Counts a window or process a page opened as open until it is destroyed.
void TrackPageOpening(QObject* opened);
// Starts the browser program for a page; it ends with this program.
void StartPageProcess(const QString& program, const QStringList& arguments, const QString& folder);
// Ends everything pages opened: windows go, processes are asked to end.
void EndPageOpenings();
