#pragma once

#include <QObject>
#include <memory>

#include "base/DesignFolders.h"
#include "skin/SoundOutput.h"

enum TWhereWave { wwInFile, wwInResource, wwInRAM };

// The PCM samples of a wave file and their format.
struct TWave {
  TWaveFormat format;
  QByteArray samples;
  qint64 DurationMs() const;
};

// Reads a RIFF wave image (8, 16 or 32-bit integer, or 32-bit float PCM);
// false when it is not one.
bool ParseWave(const QByteArray& bytes, TWave& wave);

// The largest wave file a player reads: some minutes of CD sound, far
// more than a design's sounds need.
constexpr qint64 kMaxWaveFileBytes = 64 * 1024 * 1024;

// Plays one wave sound: from a file, a Qt resource or memory, once or in a
// loop, returning at once or when the sound has ended. A new Play stops the
// sound this player was playing.
class TPlayerWave : public QObject {
  Q_OBJECT

 public:
  explicit TPlayerWave(QObject* owner = nullptr);
  ~TPlayerWave() override;

  // Whether the sound started. Without an audio device or the sound module,
  // or for a file that cannot be read, is no wave or is larger than
  // kMaxWaveFileBytes, nothing plays and it returns at once. The sound
  // module is loaded by the first wave played.
  bool Play();

  QString WaveName;
  // Where a relative WaveName is read from.
  TDesignFolders Folders;
  const QByteArray* WaveData = nullptr;  // a whole wave file image, for wwInRAM
  TWhereWave WhereWave = wwInFile;
  bool Loop = false;
  bool Async = false;

 private:
  QByteArray SoundBytes() const;
  void Stop();
  void WaitForEnd(qint64 durationMs);

  // Made for each sound played: most players (one per button) never play.
  std::unique_ptr<TSoundOutput> output_;
};
