#include "design/DesignFile.h"

#include <QFile>
#include <QFileInfo>

#include "base/DesignErrors.h"
#include "base/DesignScrambling.h"
#include "design/DesignModulus.h"

QByteArray ReadDesignBytes(const QString& fileName) {
  // A FIFO or a device would block the open or never end; only a plain file
  // (a link to one is fine) is a design.
  const QFileInfo info(fileName);
  if (info.exists() && !info.isFile())
    throw EDesignError(fileName, 0, QStringLiteral("the design file is not a regular file"));
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EDesignError(fileName, 0,
                       QStringLiteral("cannot open the design file (%1)").arg(file.errorString()));
  const auto tooLarge = [&] {
    return EDesignError(fileName, 0,
                        QStringLiteral("the design file is larger than %1 MB")
                            .arg(kMaxDesignBytes / (1024 * 1024)));
  };
  if (file.size() > kMaxDesignBytes) throw tooLarge();
  // Read to the end rather than to the reported size: some files report 0
  // (/proc) and a file may grow while it is read.
  QByteArray bytes;
  // The reported size is where most files end; one buffer of it spares the
  // copies of growing into it.
  bytes.reserve(qsizetype(file.size()) + 1);
  char chunk[65536];
  for (;;) {
    const qint64 got = file.read(chunk, sizeof chunk);
    if (got < 0)
      throw EDesignError(
          fileName, 0, QStringLiteral("cannot read the design file (%1)").arg(file.errorString()));
    if (got == 0) break;
    if (bytes.size() + got > kMaxDesignBytes) throw tooLarge();
    bytes.append(chunk, got);
  }
  return bytes;
}

TDesignText ParseDesignText(QByteArray bytes, const QString& fileName) {
  // Line offsets are ints; the bound keeps every one of them in range.
  if (bytes.size() > kMaxDesignBytes)
    throw EDesignError(fileName, 0, QStringLiteral("the design text is too large"));
  TDesignText design;
  design.lines = TDesignLines::Split(std::move(bytes));
  if (design.lines.Count() > 0 && design.lines.Bytes(0) == QByteArrayView(kScrambledHeader)) {
    design.scrambled = true;
    design.modulus = FindDesignModulus(design.lines);
    UnscrambleDesign(design.lines, design.modulus);
  }
  return design;
}

TDesignText ReadDesignFile(const QString& fileName) {
  return ParseDesignText(ReadDesignBytes(fileName), fileName);
}
