// The wave player: reading wave images, and playing at once or to the end.
// The test script gives it a silent audio output (VENEER_TEST_AUDIO=1).
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "base/ProgramModules.h"
#include "skin/SoundOutput.h"
#include "skin/WavePlay.h"

namespace {

// A mono wave of the given length: 16-bit PCM at 8000 Hz unless told.
QByteArray Wave(int milliseconds, quint16 tag = 1, quint16 bits = 16) {
  const quint32 rate = 8000;
  const quint32 bytes = rate * (bits / 8) * quint32(milliseconds) / 1000;
  QByteArray data(int(bytes), '\0');
  QByteArray out;
  QDataStream s(&out, QIODevice::WriteOnly);
  s.setByteOrder(QDataStream::LittleEndian);
  s.writeRawData("RIFF", 4);
  s << quint32(36 + bytes);
  s.writeRawData("WAVEfmt ", 8);
  s << quint32(16) << tag << quint16(1) << rate << quint32(rate * bits / 8) << quint16(bits / 8)
    << bits;
  s.writeRawData("data", 4);
  s << bytes;
  s.writeRawData(data.constData(), data.size());
  return out;
}

bool AudioExpected() {
  return qEnvironmentVariable("VENEER_TEST_AUDIO") == QLatin1String("1");
}

// Run as a child of the test with this argument, the process plays two
// waves where no sound module can be found and exits with the number of
// them that played.
const char kWithoutModule[] = "--play-without-module";

// Sets a player to play a wave image in memory and return at once.
void SetUpFromMemory(TPlayerWave& player, const QByteArray& image) {
  player.WhereWave = wwInRAM;
  player.WaveData = &image;
  player.Async = true;
}

int PlayWithoutModule() {
  const QByteArray image = Wave(100);
  TPlayerWave player;
  SetUpFromMemory(player, image);
  return int(player.Play()) + int(player.Play());
}

}  // namespace

class TestWavePlay : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (AudioExpected())
      QVERIFY2(!QMediaDevices::defaultAudioOutput().isNull(), "no audio output to test with");
  }

  void readsWaveImages_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("milliseconds");
    QTest::newRow("16-bit PCM") << Wave(250) << true << qint64(250);
    QTest::newRow("8-bit PCM") << Wave(100, 1, 8) << true << qint64(100);
    QTest::newRow("float") << Wave(100, 3, 32) << true << qint64(100);
    QTest::newRow("24-bit") << Wave(100, 1, 24) << false << qint64(0);
    QTest::newRow("compressed") << Wave(100, 2, 4) << false << qint64(0);
    QTest::newRow("not a wave") << QByteArray("RIFF....AVI LIST") << false << qint64(0);
    QTest::newRow("empty") << QByteArray() << false << qint64(0);
    QTest::newRow("cut short") << Wave(250).left(44 + 800) << true << qint64(50);
  }
  void readsWaveImages() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(qint64, milliseconds);
    TWave wave;
    QCOMPARE(ParseWave(bytes, wave), valid);
    if (valid) QCOMPARE(wave.DurationMs(), milliseconds);
  }

  void playsAtOnceOrToTheEnd() {
    if (!AudioExpected()) QSKIP("no test audio output (run through scripts/test.sh)");
    QTemporaryDir dir;
    QFile file(dir.filePath("one-second.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Wave(1000)) > 0);
    file.close();
    TPlayerWave player;
    player.WaveName = file.fileName();
    QElapsedTimer timer;
    player.Async = true;
    timer.start();
    QVERIFY(player.Play());
    QVERIFY2(timer.elapsed() < 500, "an asynchronous sound held the caller");
    player.Async = false;
    timer.restart();
    QVERIFY(player.Play());
    QVERIFY2(timer.elapsed() >= 900, "a synchronous sound returned before its end");
  }

  void playsFromMemoryAndRefusesWhatIsNoSound() {
    const QByteArray image = Wave(200);
    TPlayerWave player;
    SetUpFromMemory(player, image);
    QCOMPARE(player.Play(), AudioExpected());
    player.WhereWave = wwInFile;
    player.WaveName = QStringLiteral("/nonexistent/sound.wav");
    player.Async = false;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!player.Play());
    QVERIFY(timer.elapsed() < 500);  // nothing to wait for
    player.WaveName.clear();
    QVERIFY(!player.Play());
  }

  // A wave file over the limit is not read, though it is a wave that would
  // play: the start sound is read before the engine starts.
  void refusesAWaveFileOverTheLimit() {
    QTemporaryDir dir;
    QFile file(dir.filePath("huge.wav"));
    QByteArray header = Wave(0);
    const quint32 samples = quint32(kMaxWaveFileBytes);
    qToLittleEndian<quint32>(samples + 36, header.data() + 4);
    qToLittleEndian<quint32>(samples, header.data() + 40);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(header) == header.size());
    QVERIFY(file.resize(header.size() + samples));  // silence, and sparse on disk
    file.close();
    TPlayerWave player;
    player.WaveName = file.fileName();
    player.Async = true;
    QVERIFY(!player.Play());
  }

  // The sound module is loaded by the first sound; where it is missing the
  // program says so once and plays nothing, and goes on.
  void playsNothingWithoutTheModule() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_PLUGIN_PATH"));
    environment.insert(QStringLiteral("VENEER_TRACE"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kWithoutModule)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    int errors = 0;
    for (const QByteArray& line : child.readAllStandardError().split('\n'))
      errors += line.startsWith("veneer: error where=sound reason=") ? 1 : 0;
    QCOMPARE(errors, 1);
  }

  // A module is taken by its name and its interface: one of the name with
  // another interface is passed over for the next folder, and the reason
  // says which it was.
  void findsAModuleByItsInterface_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("iid");
    QTest::addColumn<QString>("decoy");  // a module put first under the name
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("reason");
    const QByteArray sound = TSoundModule_iid;
    const QByteArray engine = "org.veneer.EngineModule/1";
    QTest::newRow("its own") << QByteArray("veneersound") << sound << QString() << true
                             << QString();
    QTest::newRow("another interface")
        << QByteArray("veneersound") << engine << QString() << false
        << QStringLiteral("libveneersound.so is a module of %1, not of %2")
               .arg(QLatin1String(sound), QLatin1String(engine));
    QTest::newRow("another interface first, its own next")
        << QByteArray("veneersound") << sound << QStringLiteral("libveneerengine.so") << true
        << QString();
    // Where the module should be, a file the loader cannot read.
    QTest::newRow("unreadable") << QByteArray("veneernone") << sound << QStringLiteral("/") << false
                                << QStringLiteral("libveneernone.so: ");
    QTest::newRow("none of the name") << QByteArray("veneernone") << sound << QString() << false
                                      << QStringLiteral("no module veneernone in ");
  }
  void findsAModuleByItsInterface() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, iid);
    QFETCH(QString, decoy);
    QFETCH(bool, found);
    QFETCH(QString, reason);
    const QStringList paths = QCoreApplication::libraryPaths();
    const auto restore = qScopeGuard([&paths] { QCoreApplication::setLibraryPaths(paths); });
    QTemporaryDir first;
    if (decoy == QLatin1String("/")) {
      QVERIFY(QDir(first.path()).mkdir("lib" + name + ".so"));
      QCoreApplication::setLibraryPaths(QStringList{first.path()} + paths);
    } else if (!decoy.isEmpty()) {
      // The modules are built in the folder the test's plug-in path names.
      const QDir built(qEnvironmentVariable("QT_PLUGIN_PATH"));
      QVERIFY(QFile::copy(built.filePath(decoy), first.filePath("lib" + name + ".so")));
      QCoreApplication::setLibraryPaths(QStringList{first.path()} + paths);
    }
    QString why;
    QObject* module = LoadProgramModule(name.constData(), iid.constData(), why);
    QCOMPARE(module != nullptr, found);
    QVERIFY2(reason.isEmpty() ? why.isEmpty() : why.contains(reason), qPrintable(why));
  }
};

// The audio system's client thread can abort while the process tears it
// down after the last test (a race inside the sound server's client
// library, not in our code); the result is known by then, so the process
// ends without the teardown.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc == 2 && qstrcmp(argv[1], kWithoutModule) == 0) {
    const int played = PlayWithoutModule();
    std::fflush(nullptr);
    std::_Exit(played);
  }
  TestWavePlay test;
  const int result = QTest::qExec(&test, argc, argv);
  std::fflush(nullptr);
  std::_Exit(result);
}
#include "tst_waveplay.moc"
