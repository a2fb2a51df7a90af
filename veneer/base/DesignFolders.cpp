#include "base/DesignFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "base/DesignPaths.h"

// Both paths are made absolute here, so a later change of working folder does not move them.
TDesignFolders::TDesignFolders(const QString& designFile, bool named)
    : name_(designFile),
      file_(QFileInfo(designFile).absoluteFilePath()),
      start_(QFileInfo(designFile).absolutePath()),
      named_(named) {}

QString TDesignFolders::Resolve(const QString& name) const {
  return ResolveDesignPath(start_, name);
}

QString TDesignFolders::ProgramFileFolder(const QString& relative) const {
  const QString program = QCoreApplication::applicationDirPath();
  if (!named_ || start_ == program) return program;
  const auto exists = [&relative](const QString& folder) {
    return QFileInfo::exists(ResolveDesignPath(folder, relative));
  };
  // The program's folder wins when both folders or neither hold the file.
  return !exists(program) && exists(start_) ? start_ : program;
}

QStringList TDesignFolders::LocalPageFolders() const {
  const QString program = QCoreApplication::applicationDirPath();
  if (start_.isEmpty() || start_ == program) return {program};
  return {start_, program};
}

QString TDesignFolders::PlaceholderName() const {
  const QString separator = QDir::separator();
  const QString startDir = QDir::toNativeSeparators(start_);
  const QString data = QStringLiteral("Data") + separator + QStringLiteral("noimage.bmp");
  if (startDir.isEmpty()) return data;
  // A root folder already ends in the separator, so "/" gives "/Data/noimage.bmp" without doubling
  // it.
  return startDir + (startDir.endsWith(separator) ? QString() : separator) + data;
}
