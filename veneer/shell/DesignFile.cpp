#include "DesignFile.h"

#include <QFile>

#include "DesignErrors.h"
#include "DesignModulus.h"
#include "DesignScrambling.h"

QByteArray ReadDesignBytes(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EDesignError(fileName, 0,
                       QStringLiteral("cannot open the design file (%1)").arg(file.errorString()));
  const qint64 size = file.size();
  // Left uninitialized because the read below has to fill all of it; a shorter read throws.
  QByteArray bytes(size, Qt::Uninitialized);
  if (file.read(bytes.data(), size) != size)
    throw EDesignError(fileName, 0,
                       QStringLiteral("cannot read the design file (%1)").arg(file.errorString()));
  return bytes;
}

TDesignText ParseDesignText(QByteArray bytes) {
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
  return ParseDesignText(ReadDesignBytes(fileName));
}
