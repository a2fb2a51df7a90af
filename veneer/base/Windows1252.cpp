#include "base/Windows1252.h"

namespace {

// 0x80..0x9F; the five holes of the code page stay as their C1 code points.
const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
  // Outside 0x80..0x9F the code page is Latin-1, which Qt decodes fast.
  QString text = QString::fromLatin1(bytes);
  for (QChar& c : text) {
    const char16_t u = c.unicode();
    if (u >= 0x80 && u < 0xA0) c = QChar(kHigh[u - 0x80]);
  }
  return text;
}
