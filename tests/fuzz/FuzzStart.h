#pragma once

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

// Starts the offscreen application that a fuzz target runs in and makes the
// scratch folder its inputs are written to; both last the whole run.
inline QTemporaryDir* StartOffscreen(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(*argc, *argv);
  return new QTemporaryDir(QDir::tempPath() + QStringLiteral("/veneer-fuzz-XXXXXX"));
}
