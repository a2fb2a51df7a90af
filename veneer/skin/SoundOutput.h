#pragma once

#include <QByteArray>
#include <QtPlugin>
#include <memory>

// The PCM format of a wave's samples.
struct TWaveFormat {
  enum class TSample { Unknown, UInt8, Int16, Int32, Float };
  int channels = 0;
  int sampleRate = 0;
  TSample sample = TSample::Unknown;

  bool IsValid() const { return channels > 0 && sampleRate > 0 && sample != TSample::Unknown; }
  // The bytes of one second of sound; 0 for a format that is not valid.
  qint64 BytesPerSecond() const;
};

// One sound going out to the audio device.
class TSoundOutput {
 public:
  virtual ~TSoundOutput() = default;
  // Starts playing the samples, over and over when loop; false without an
  // audio device, for a format the device does not take, or when it fails.
  virtual bool Start(const TWaveFormat& format, const QByteArray& samples, bool loop) = 0;
  // Whether the sound of this length has gone out, or the device stopped it.
  virtual bool Ended(qint64 durationMs) const = 0;
};

// The sound module's one export: outputs on the audio device. It lives in a
// module of its own, since the audio library and its codecs take time and
// memory at every start, and many designs play no sound.
class TSoundModule {
 public:
  virtual ~TSoundModule() = default;
  virtual std::unique_ptr<TSoundOutput> MakeOutput() = 0;
};

#define TSoundModule_iid "org.veneer.SoundModule/1"
Q_DECLARE_INTERFACE(TSoundModule, TSoundModule_iid)
