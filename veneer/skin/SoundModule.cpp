#include "SoundModule.h"

#include "ProgramModules.h"
#include "SoundOutput.h"
#include "Trace.h"

namespace {

TSoundModule* LoadSoundModule() {
  QString reason;
  auto* module = qobject_cast<TSoundModule*>(LoadProgramModule("veneersound", reason));
  if (!module) TraceError("sound", reason);
  return module;
}

}  // namespace

TSoundModule* SoundModule() {
  static TSoundModule* const module = LoadSoundModule();
  return module;
}
