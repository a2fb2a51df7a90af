#pragma once

#include <QObject>
#include <QStringList>

// The bitmaps that the design's bitmap block names, each once whatever its
// letter case.
class TKVBitmaps : public QObject {
  Q_OBJECT

 public:
  explicit TKVBitmaps(QObject* owner);

  void AddBitmap(const QString& name);

  QStringList Names;
};
