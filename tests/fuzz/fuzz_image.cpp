// Fuzzes the picture loader and the skin steps that follow it: the first
// byte picks the format, two more the size a skin is stretched to, the rest
// are the file.
#include <QGuiApplication>

#include "skin/KUtilities.h"
#include "skin/NineSlice.h"
#include "skin/PictureLoader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kExtensions[] = {"bmp", "ico", "gif", "png", "jpg"};
  if (size < 3) return 0;
  const QString extension = QLatin1String(kExtensions[data[0] % 5]);
  const int width = data[1];
  const int height = data[2];
  const QByteArray bytes(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
  const QImage image = DecodePicture(bytes, extension);
  if (image.isNull()) return 0;
  if (!ImageSizeAllowed(image.width(), image.height())) __builtin_trap();
  TBitmap32 skin;
  skin.Assign(image);
  const TRect slice{width / 4, height / 4, skin.Width() - width / 4, skin.Height() - height / 4};
  TBitmap32 stretched;
  BuildNineSlice(stretched, skin, slice, width, height);
  RegionFromAlpha(stretched, data[1] ^ data[2]);
  RegionFromAlpha(skin, 100);
  return 0;
}
