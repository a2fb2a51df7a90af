// Fuzzes placement against the main window: the bytes are a Config.KEL,
// optionally followed by a line "--states--" and state requests, one a line
// ("Name" or "Name,width,height"); without them every state of the design is
// asked for with sizes from a table. After the design is read and after
// each state, every control on the window and every panel must lie within
// the largest extent.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>

#include "FuzzStart.h"
#include "FuzzWindow.h"
#include "base/DesignErrors.h"
#include "objects/TBPanel.h"

namespace {

QTemporaryDir* g_dir = nullptr;

constexpr int kMaxRequests = 64;

// Sizes after a state's name: none, ordinary, at the bounds, past them, and
// texts that are no size.
const char* const kSizes[] = {"",
                              ",640,480",
                              ",1,1",
                              ",0,5",
                              ",-1,-1",
                              ",16384,16384",
                              ",16385,99999",
                              ",2147483647,2147483647",
                              ",-2147483648,1",
                              ",x,y",
                              ",5",
                              ",2,3,4"};

bool Within(const QRect& r) {
  const auto held = [](int v) { return v >= -kMaxExtent && v <= kMaxExtent; };
  return held(r.left()) && held(r.top()) && held(r.width()) && held(r.height());
}

void CheckPlaced(TFuzzWindow& window) {
  for (const QWidget* child : window.findChildren<QWidget*>())
    if (!Within(child->geometry())) {
      qWarning("placed out of bounds: %s %d,%d %dx%d", child->metaObject()->className(), child->x(),
               child->y(), child->width(), child->height());
      std::abort();
    }
  window.ForEachObject<TBPanel>([](TBPanel& panel) {
    if (!Within(QRect(panel.Window->pos(), panel.Window->size()))) {
      qWarning("panel placed out of bounds: %d,%d", panel.Window->x(), panel.Window->y());
      std::abort();
    }
  });
}

void WriteSkin(const QString& name, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::gray);
  image.save(g_dir->filePath(name), "BMP");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_dir = StartOffscreen(argc, argv);
  // Skins for designs to name: one wide, one tall.
  WriteSkin(QStringLiteral("a.bmp"), 64, 24);
  WriteSkin(QStringLiteral("b.bmp"), 12, 80);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const qsizetype split = bytes.indexOf("\n--states--\n");
  QFile file(g_dir->filePath(QStringLiteral("Config.KEL")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
  file.write(split < 0 ? bytes : bytes.left(split));
  file.close();
  TFuzzWindow window;
  try {
    window.Load(file.fileName());
    CheckPlaced(window);
    QStringList requests;
    if (split >= 0) {
      requests = QString::fromLatin1(bytes.mid(split + 12)).split(QLatin1Char('\n'));
    } else {
      for (int i = 0; i < window.States.Count(); ++i)
        requests << window.States.Name(i) +
                        QLatin1String(kSizes[(size + size_t(i)) % std::size(kSizes)]);
    }
    for (const QString& request : requests.mid(0, kMaxRequests)) {
      window.SetState(request);
      CheckPlaced(window);
    }
  } catch (const EDesignError&) {
    // A bad design or state is reported, never a crash.
  }
  return 0;
}
