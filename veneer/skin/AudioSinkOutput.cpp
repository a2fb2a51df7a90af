// The sound module: sound output on Qt Multimedia's audio sink, loaded by
// the program when it first plays a sound.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QObject>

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

class TAudioSinkOutput : public QObject, public TSoundOutput {
 public:
  ~TAudioSinkOutput() override {
    if (!sink_) return;
    sink_->disconnect(this);
    sink_->stop();
  }

  bool Start(const TWaveFormat& wave, const QByteArray& samples, bool loop) override {
    QAudioFormat format;
    format.setChannelCount(wave.channels);
    format.setSampleRate(wave.sampleRate);
    format.setSampleFormat(SampleFormatOf(wave.sample));
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) return false;
    samples_ = samples;
    buffer_.setData(samples_);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    connect(sink_.get(), &QAudioSink::stateChanged, this, [this, loop](QAudio::State state) {
      if (state == QAudio::IdleState && loop) {
        buffer_.seek(0);
        sink_->start(&buffer_);
      }
    });
    sink_->start(&buffer_);
    return sink_->error() == QAudio::NoError;
  }

  bool Ended(qint64 durationMs) const override {
    // The sink reports its state from the audio system's side, not always
    // at once after start: the sound has ended when all of it went out.
    const bool playedOut =
        sink_->state() == QAudio::IdleState && sink_->processedUSecs() >= durationMs * 1000;
    return playedOut || sink_->state() == QAudio::StoppedState;
  }

 private:
  QByteArray samples_;
  QBuffer buffer_;
  std::unique_ptr<QAudioSink> sink_;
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
