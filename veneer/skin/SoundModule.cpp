/*
 * A function-local static keeps the loader's first result, null included, so a failed load is not
 * tried again on later calls.
 */
#include "SoundModule.h"

#include "ProgramModules.h"
#include "SoundOutput.h"
#include "Trace.h"

namespace {

TSoundModule* LoadSoundModule() {
  QString reason;
  auto* module = LoadProgramModule<TSoundModule>("veneersound", reason);
  if (!module) TraceError("sound", reason);
  return module;
}

}  // namespace

TSoundModule* SoundModule() {
  static TSoundModule* const module = LoadSoundModule();
  return module;
}
