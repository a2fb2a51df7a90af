#include "design/DesignFiles.h"

#include <optional>

#include "base/DesignFolders.h"
#include "design/DesignLintWalk.h"
#include "objects/DesignKeys.h"
#include "objects/DesignKinds.h"
#include "objects/TBMainDialog.h"
#include "skin/UKelFrame.h"

namespace {

// The kind of file a record's line names, by its key's type in the kind's
// table. The image list is the one kind whose lines are no keys: each names
// an image.
std::optional<TValueType> FileType(const TLintRecord& record, const TLintKey& key) {
  if (!record.kind->keys) return TValueType::Picture;
  const TKeyRule* rule = record.kind->keys->Find(key.key);
  if (!rule) return std::nullopt;
  switch (rule->type) {
    case TValueType::Picture:
    case TValueType::ButtonPicture:
    case TValueType::Sound:
      return rule->type;
    default:
      return std::nullopt;
  }
}

}  // namespace

QList<TNamedFile> NamedFiles(const TLintDesign& design, const TDesignFolders& folders) {
  QList<TNamedFile> files;
  for (const TLintRecord& record : design.records)
    for (const TLintKey& key : record.keys) {
      const std::optional<TValueType> type = FileType(record, key);
      if (!type || key.value.isEmpty()) continue;
      const bool sound = *type == TValueType::Sound;
      if (sound && key.value == kNoSound) continue;
      // Button images are read from the program's folder, the rest from the
      // design's.
      const QString path = folders.Resolve(*type == TValueType::ButtonPicture
                                               ? TKelButton::ImagePath(key.value, folders)
                                               : key.value);
      files.append({key.line, key.value, path, sound});
    }
  return files;
}
