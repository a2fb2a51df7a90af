// The sound module: sound output on Qt Multimedia's audio sink, loaded by
// the program when it first plays a sound.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>
#include <memory>

#include "skin/SoundOutput.h"

namespace {

QAudioFormat::SampleFormat SampleFormatOf(TWaveFormat::TSample sample) {
  switch (sample) {
    case TWaveFormat::TSample::UInt8:
      return QAudioFormat::UInt8;
    case TWaveFormat::TSample::Int16:
      return QAudioFormat::Int16;
    case TWaveFormat::TSample::Int32:
      return QAudioFormat::Int32;
    case TWaveFormat::TSample::Float:
      return QAudioFormat::Float;
    case TWaveFormat::TSample::Unknown:
      break;
  }
  return QAudioFormat::Unknown;
}

// Qt's PulseAudio sink is still called back by the audio system a while
// after it has stopped (the server's own buffer, 2 s by default, plays out
// first); deleted at once, the call finds it gone and the program crashes.
// A stopped sink, with the samples it was reading, goes this long after it
// stopped, or with the program.
constexpr int kStoppedSinkGraceMs = 5000;

// A sound as it plays: its samples, the buffer the sink reads them from and
// the sink.
struct TPlaying {
  QByteArray samples;
  QBuffer buffer;
  std::unique_ptr<QAudioSink> sink;
};

class TAudioSinkOutput : public QObject, public TSoundOutput {
 public:
  ~TAudioSinkOutput() override {
    if (!playing_->sink) return;
    playing_->sink->disconnect(this);
    playing_->sink->stop();
    TPlaying* stopped = playing_.release();
    QTimer::singleShot(kStoppedSinkGraceMs, QCoreApplication::instance(),
                       [stopped] { delete stopped; });
  }

  bool Start(const TWaveFormat& wave, const QByteArray& samples, bool loop) override {
    QAudioFormat format;
    format.setChannelCount(wave.channels);
    format.setSampleRate(wave.sampleRate);
    format.setSampleFormat(SampleFormatOf(wave.sample));
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) return false;
    TPlaying& playing = *playing_;
    playing.samples = samples;
    playing.buffer.setData(playing.samples);
    playing.buffer.open(QIODevice::ReadOnly);
    playing.sink = std::make_unique<QAudioSink>(device, format);
    connect(playing.sink.get(), &QAudioSink::stateChanged, this,
            [&playing, loop](QAudio::State state) {
              if (state == QAudio::IdleState && loop) {
                playing.buffer.seek(0);
                playing.sink->start(&playing.buffer);
              }
            });
    playing.sink->start(&playing.buffer);
    return playing.sink->error() == QAudio::NoError;
  }

  bool Ended(qint64 durationMs) const override {
    // The sink reports its state from the audio system's side, not always
    // at once after start: the sound has ended when all of it went out.
    const QAudioSink& sink = *playing_->sink;
    const bool playedOut =
        sink.state() == QAudio::IdleState && sink.processedUSecs() >= durationMs * 1000;
    return playedOut || sink.state() == QAudio::StoppedState;
  }

 private:
  std::unique_ptr<TPlaying> playing_ = std::make_unique<TPlaying>();
};

class TAudioSinkModule : public QObject, public TSoundModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID TSoundModule_iid)
  Q_INTERFACES(TSoundModule)

 public:
  std::unique_ptr<TSoundOutput> MakeOutput() override {
    return std::make_unique<TAudioSinkOutput>();
  }
};

}  // namespace

#include "AudioSinkOutput.moc"
