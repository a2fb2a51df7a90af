// Fuzzes the design reader and loader on a headless host: the bytes are a
// Config.KEL; every state it holds is applied and a parameter expanded.
#include <QFile>
#include <QTemporaryDir>

#include "FuzzStart.h"
#include "base/DesignErrors.h"
#include "design/TDesignModel.h"
#include "objects/TBMainWeb.h"
#include "objects/TBState.h"

namespace {

QTemporaryDir* g_dir = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_dir = StartOffscreen(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = g_dir->filePath(QStringLiteral("Config.KEL"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  file.write(reinterpret_cast<const char*>(data), qint64(size));
  file.close();
  TDesignModel design;
  try {
    design.LoadDesign(path);
    for (int i = 0; i < design.States.Count(); ++i) design.SetState(design.States.Name(i));
  } catch (const EDesignError& error) {
    // A bad design is reported, never a crash; the message stays short.
    if (error.Message().size() > 100000) __builtin_trap();
  }
  const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data),
                                           qsizetype(std::min<size_t>(size, 256)));
  if (design.MainWeb->ExpandParameter(text).size() > TBKel::kMaxExpandedLength) __builtin_trap();
  return 0;
}
