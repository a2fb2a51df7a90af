/*
 * Loads the sound module on first demand and keeps the outcome for later callers.
 */
#include "skin/SoundModule.h"

#include "base/ProgramModules.h"
#include "base/Trace.h"
#include "skin/SoundOutput.h"

namespace {

TSoundModule* LoadSoundModule() {
  QString reason;
  auto* module = LoadProgramModule<TSoundModule>("veneersound", reason);
  if (!module) TraceError("sound", reason);
  return module;
}

}  // namespace

TSoundModule* SoundModule() {
  // The initialiser runs once, even under concurrent first calls, so a failed load stays null and
  // is not retried.
  static TSoundModule* const module = LoadSoundModule();
  return module;
}
