/*
 * Lists bitmap names once, whatever their case, and requests the media at each call.
 */
#include "BrowserClasses.h"

#include "KUtilities.h"

TKVBitmaps::TKVBitmaps(QObject* owner) : QObject(owner) {}

void TKVBitmaps::AddBitmap(const QString& name) {
  // After "Logo.bmp", "LOGO.BMP" adds no entry; the first spelling stays.
  if (!Names.contains(name, Qt::CaseInsensitive)) Names.append(name);
  GetMedia(MediaList, name);
}
