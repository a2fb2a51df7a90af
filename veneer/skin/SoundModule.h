#pragma once

class TSoundModule;

// The sound module, loaded the first time it is asked for: beside the
// program, else where the installation puts it. Null when it cannot be
// loaded, which is traced once; the program then plays no sound.
TSoundModule* SoundModule();
