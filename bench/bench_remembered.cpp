// A key press in a remembered edit of a design with 300 remembered edits,
// whose texts (32,000 characters each) make a settings file of about
// 9.8 MB, against the same key press in a plain edit of the same design.
// WriteTogether is the write that follows typing a quarter second later:
// every pending text and the whole settings file. LoadWithOldTexts reads
// the design as the first start after an upgrade does, its texts still
// under the old keys, against LoadWithTexts, the same design with the
// texts in their group. Headless:
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_remembered
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include "RatioReporter.h"
#include "design/TDesignModel.h"
#include "objects/RememberedTexts.h"
#include "objects/TBEdit.h"

namespace {

constexpr int kEdits = 300;
constexpr int kTextLength = 32000;

QLineEdit* g_remembered = nullptr;
QLineEdit* g_plain = nullptr;
QString g_design;
// The settings file with the texts in their group, and under the old keys.
QByteArray g_settings;
QByteArray g_oldSettings;

bool WriteFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The design read by a new store from the given settings file, as a new
// process reads it; the store's write, on its own thread, is not timed.
void LoadWith(benchmark::State& state, const QByteArray& settings) {
  for (auto _ : state) {
    state.PauseTiming();
    delete &TRememberedTexts::Store();
    if (!WriteFile(QSettings().fileName(), settings)) state.SkipWithError("settings not written");
    QSettings().sync();
    state.ResumeTiming();
    TDesignModel model;
    model.LoadDesign(g_design);
    state.PauseTiming();
    if (qobject_cast<QLineEdit*>(model.FindObject(QStringLiteral("E7"))->Control())
            ->text()
            .size() != kTextLength)
      state.SkipWithError("text not read");
    TRememberedTexts::Store().WriteAndWait();
    state.ResumeTiming();
  }
}

void LoadWithTexts(benchmark::State& state) {
  LoadWith(state, g_settings);
}
BENCHMARK(LoadWithTexts)->Unit(benchmark::kMillisecond);

void LoadWithOldTexts(benchmark::State& state) {
  LoadWith(state, g_oldSettings);
}
BENCHMARK(LoadWithOldTexts)->Unit(benchmark::kMillisecond);

// One character typed and taken back, so the text keeps its length.
void TypeAndTakeBack(QLineEdit* field) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  QApplication::sendEvent(field, &press);
  QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
  QApplication::sendEvent(field, &back);
}

void KeyInPlainEdit(benchmark::State& state) {
  for (auto _ : state) TypeAndTakeBack(g_plain);
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(KeyInPlainEdit)->Unit(benchmark::kMicrosecond);

void KeyInRememberedEdit(benchmark::State& state) {
  for (auto _ : state) TypeAndTakeBack(g_remembered);
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(KeyInRememberedEdit)->Unit(benchmark::kMicrosecond);

void WriteTogether(benchmark::State& state) {
  for (auto _ : state) {
    TypeAndTakeBack(g_remembered);
    TRememberedTexts::Store().WriteAndWait();
  }
}
BENCHMARK(WriteTogether)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Quorix"));
  QCoreApplication::setApplicationName(QStringLiteral("bench_remembered"));
  QByteArray design = "h\r\n\r\nObject=Edit\r\nName=Plain\r\nStyle=Simple\r\nend\r\n";
  const QString text(kTextLength, QLatin1Char('t'));
  const auto settingsWith = [&text](const QString& key) {
    QSettings settings;
    settings.clear();
    for (int i = 0; i < kEdits; ++i) settings.setValue(key.arg(i), text);
    settings.sync();
    return ReadFile(settings.fileName());
  };
  g_oldSettings = settingsWith(QStringLiteral("E%1"));
  g_settings = settingsWith(QStringLiteral("Remembered Texts/E%1"));
  for (int i = 0; i < kEdits; ++i)
    design += QStringLiteral("Object=Edit\r\nName=E%1\r\nStyle=Registry Buffered\r\nend\r\n")
                  .arg(i)
                  .toLatin1();
  QFile file(config.filePath(QStringLiteral("Config.KEL")));
  if (!file.open(QIODevice::WriteOnly) || file.write(design) != design.size()) return 1;
  file.close();
  g_design = file.fileName();
  TDesignModel model;
  model.LoadDesign(file.fileName());
  g_plain = qobject_cast<QLineEdit*>(model.FindObject(QStringLiteral("Plain"))->Control());
  g_remembered = qobject_cast<QLineEdit*>(model.FindObject(QStringLiteral("E7"))->Control());
  if (!g_plain || !g_remembered || g_remembered->text().size() != kTextLength) return 1;
  g_plain->setText(QString(kTextLength, QLatin1Char('t')));
  std::printf("settings file: %lld bytes\n", QFile(QSettings().fileName()).size());
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(
      std::vector<std::pair<std::string, std::string>>{{"KeyInRememberedEdit", "KeyInPlainEdit"},
                                                       {"WriteTogether", "KeyInPlainEdit"},
                                                       {"LoadWithOldTexts", "LoadWithTexts"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
