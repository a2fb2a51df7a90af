#include "base/SpareCores.h"

#include <QThread>

bool StartsHaveSpareCores() {
  static const bool spare = QThread::idealThreadCount() >= 4;
  return spare;
}
