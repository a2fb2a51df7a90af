/*
 * Lists the image and sound files a walked design names, by matching each record's kind and key
 * against a fixed table. A match gives the line, the value as written, the resolved path and
 * whether it is a sound. Entries follow the order of records and keys, and a file named twice is
 * listed twice.
 */
#include "DesignFiles.h"

#include "DesignKinds.h"
#include "DesignLintWalk.h"
#include "DesignFolders.h"
#include "TBMainDialog.h"
#include "UKelFrame.h"

namespace {

// Keys whose value is a file the browser reads, by kind; button images are
// read from the program's folder, the rest from the design's.
enum TFileKind { fkImage, fkButtonImage, fkSound };
struct TFileKey {
  const char* kind;
  const char* key;
  TFileKind file;
};
const TFileKey kFileKeys[] = {
    {"Bitmaps", "", fkImage},
    {"MainDialog", "Bitmap", fkImage},
    {"MainDialog", "StartSound", fkSound},
    {"MainDialog", "ExitSound", fkSound},
    {"Panel", "Bitmap", fkImage},
    {"Button", "Mask", fkButtonImage},
    {"Button", "Touched", fkButtonImage},
    {"Button", "Pressed", fkButtonImage},
    {"Button", "Disabled", fkButtonImage},
    {"Button", "Sound", fkSound},
};

}  // namespace

QList<TNamedFile> NamedFiles(const TLintDesign& design, const TDesignFolders& folders) {
  QList<TNamedFile> files;
  for (const TLintRecord& record : design.records)
    for (const TLintKey& key : record.keys)
      for (const TFileKey& file : kFileKeys) {
        if (QByteArrayView(record.kind->word) != QByteArrayView(file.kind) ||
            key.key != QLatin1String(file.key))
          continue;
        // An empty value names no file, and kNoSound in a sound key stands for silence, so neither
        // gives an entry.
        if (key.value.isEmpty() || (file.file == fkSound && key.value == kNoSound)) continue;
        const QString path = folders.Resolve(
            file.file == fkButtonImage ? TKelButton::ImagePath(key.value, folders) : key.value);
        files.append({key.line, key.value, path, file.file == fkSound});
      }
  return files;
}
