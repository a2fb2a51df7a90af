#include "skin/WavePlay.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QtEndian>

#include "skin/SoundModule.h"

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

qint64 TWaveFormat::BytesPerSecond() const {
  if (!IsValid()) return 0;
  const qint64 bytes = sample == TSample::UInt8 ? 1 : sample == TSample::Int16 ? 2 : 4;
  return bytes * channels * sampleRate;
}

qint64 TWave::DurationMs() const {
  const qint64 perSecond = format.BytesPerSecond();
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
      using TSample = TWaveFormat::TSample;
      wave.format.channels = U16(chunk + 10);
      wave.format.sampleRate = int(U32(chunk + 12));
      if (tag == 1 && bits == 8)
        wave.format.sample = TSample::UInt8;
      else if (tag == 1 && bits == 16)
        wave.format.sample = TSample::Int16;
      else if (tag == 1 && bits == 32)
        wave.format.sample = TSample::Int32;
      else if (tag == 3 && bits == 32)
        wave.format.sample = TSample::Float;
      else
        return false;
      haveFormat = wave.format.IsValid();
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
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxWaveFileBytes) return {};
  return file.readAll();
}

void TPlayerWave::Stop() {
  output_.reset();
}

bool TPlayerWave::Play() {
  Stop();
  TWave wave;
  if (!ParseWave(SoundBytes(), wave)) return false;
  TSoundModule* module = SoundModule();
  if (!module) return false;
  output_ = module->MakeOutput();
  if (!output_->Start(wave.format, wave.samples, Loop)) {
    Stop();
    return false;
  }
  if (!Async) WaitForEnd(wave.DurationMs());
  return true;
}

void TPlayerWave::WaitForEnd(qint64 durationMs) {
  // A looping sound never ends by itself; waiting for it would hang.
  if (Loop) return;
  // The sound has ended when all of it went out; an output that stops or a
  // device that stalls ends the wait too.
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer check;
  connect(&check, &QTimer::timeout, &loop, [&] {
    if (output_->Ended(durationMs) || clock.elapsed() > durationMs + kWaitSlackMs) loop.quit();
  });
  check.start(10);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  Stop();
}
