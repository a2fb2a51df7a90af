#include "WavePlay.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>

namespace {

quint32 U32(const char* p) {
  return qFromLittleEndian<quint32>(p);
}
quint16 U16(const char* p) {
  return qFromLittleEndian<quint16>(p);
}

// How much longer than its length a sound that is waited for may take
// before the wait gives up (a device that stalls must not hang the window).
constexpr qint64 kWaitSlackMs = 1000;

}  // namespace

qint64 TWave::DurationMs() const {
  const qint64 perSecond = format.bytesForDuration(1000000);
  return perSecond > 0 ? samples.size() * 1000 / perSecond : 0;
}

bool ParseWave(const QByteArray& bytes, TWave& wave) {
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return false;
  bool haveFormat = false;
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const char* chunk = bytes.constData() + at;
    const qint64 size = U32(chunk + 4);
    const qsizetype body = at + 8;
    if (body + size > bytes.size() && QByteArray(chunk, 4) != "data") return false;
    if (QByteArray(chunk, 4) == "fmt " && size >= 16) {
      const quint16 tag = U16(chunk + 8);
      const quint16 bits = U16(chunk + 22);
      wave.format.setChannelCount(U16(chunk + 10));
      wave.format.setSampleRate(int(U32(chunk + 12)));
      if (tag == 1 && bits == 8)
        wave.format.setSampleFormat(QAudioFormat::UInt8);
      else if (tag == 1 && bits == 16)
        wave.format.setSampleFormat(QAudioFormat::Int16);
      else if (tag == 1 && bits == 32)
        wave.format.setSampleFormat(QAudioFormat::Int32);
      else if (tag == 3 && bits == 32)
        wave.format.setSampleFormat(QAudioFormat::Float);
      else
        return false;
      haveFormat = wave.format.isValid();
    } else if (QByteArray(chunk, 4) == "data") {
      // A data chunk cut short is played as far as it goes.
      wave.samples = bytes.mid(body, qsizetype(std::min<qint64>(size, bytes.size() - body)));
      return haveFormat;
    }
    at = body + size + (size & 1);
  }
  return false;
}

TPlayerWave::TPlayerWave(QObject* owner) : QObject(owner) {}

TPlayerWave::~TPlayerWave() {
  Stop();
}

QByteArray TPlayerWave::SoundBytes() const {
  if (WhereWave == wwInRAM) return WaveData ? *WaveData : QByteArray();
  QFile file(WhereWave == wwInResource
                 ? (WaveName.startsWith(QLatin1Char(':')) ? WaveName : QLatin1Char(':') + WaveName)
                 : Folders.Resolve(WaveName));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TPlayerWave::Stop() {
  if (sink_) {
    sink_->disconnect(this);
    sink_->stop();
    sink_.reset();
  }
  buffer_.reset();
}

bool TPlayerWave::Play() {
  Stop();
  TWave wave;
  if (!ParseWave(SoundBytes(), wave)) return false;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || !device.isFormatSupported(wave.format)) return false;
  samples_ = wave.samples;
  buffer_ = std::make_unique<QBuffer>();
  buffer_->setData(samples_);
  buffer_->open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, wave.format);
  connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::IdleState && Loop && sink_) {
      buffer_->seek(0);
      sink_->start(buffer_.get());
    }
  });
  sink_->start(buffer_.get());
  if (sink_->error() != QAudio::NoError) {
    Stop();
    return false;
  }
  if (!Async) WaitForEnd(wave.DurationMs());
  return true;
}

void TPlayerWave::WaitForEnd(qint64 durationMs) {
  // A looping sound never ends by itself; waiting for it would hang.
  if (Loop) return;
  // The sink reports its state from the audio system's side, not always
  // at once after start; the sound has ended when all of it went out, and
  // a sink that stops or a device that stalls ends the wait too.
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer check;
  connect(&check, &QTimer::timeout, &loop, [&] {
    const bool playedOut =
        sink_->state() == QAudio::IdleState && sink_->processedUSecs() >= durationMs * 1000;
    if (playedOut || sink_->state() == QAudio::StoppedState ||
        clock.elapsed() > durationMs + kWaitSlackMs)
      loop.quit();
  });
  check.start(10);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  Stop();
}
