/*
 * Builds the whole bitmap in memory, headers, palette and rows, then writes it to the path at
 * once, so that tests can make images from plain pixel arrays.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QRgb>
#include <QVector>

// Writes a Windows bitmap file of 1, 4, 8, 24 or 32 bits per pixel. For the
// palette depths, pixels are indices into palette; otherwise colours.
inline bool WriteBmp(const QString& path, int width, int height, int bits,
                     const QVector<QRgb>& palette, const QVector<uint>& pixels) {
  // Rows are padded to whole 4-byte units: 3 pixels of 24 bits make 72 bits, (72 + 31) / 32 = 3
  // units, so 12 bytes.
  const int rowBytes = ((width * bits + 31) / 32) * 4;
  const int paletteBytes = bits <= 8 ? 4 * palette.size() : 0;
  const int offset = 14 + 40 + paletteBytes;
  QByteArray data(offset + rowBytes * height, '\0');
  auto put16 = [&](int at, int v) {
    data[at] = char(v);
    data[at + 1] = char(v >> 8);
  };
  auto put32 = [&](int at, int v) {
    put16(at, v & 0xFFFF);
    put16(at + 2, (v >> 16) & 0xFFFF);
  };
  data[0] = 'B';
  data[1] = 'M';
  put32(2, int(data.size()));
  put32(10, offset);
  put32(14, 40);
  put32(18, width);
  put32(22, height);  // bottom-up
  put16(26, 1);
  put16(28, bits);
  put32(34, rowBytes * height);
  put32(46, bits <= 8 ? int(palette.size()) : 0);
  for (int i = 0; i < paletteBytes / 4; ++i) {
    data[54 + 4 * i] = char(qBlue(palette[i]));
    data[55 + 4 * i] = char(qGreen(palette[i]));
    data[56 + 4 * i] = char(qRed(palette[i]));
  }
  for (int y = 0; y < height; ++y) {
    // pixels holds the top row first, while the file wants the bottom row first, so y = 0 goes to
    // the last row.
    char* row = data.data() + offset + (height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      const uint p = pixels[y * width + x];
      if (bits == 24 || bits == 32) {
        char* px = row + x * (bits / 8);
        px[0] = char(qBlue(p));
        px[1] = char(qGreen(p));
        px[2] = char(qRed(p));
        if (bits == 32) px[3] = char(qAlpha(p));
      } else {
        const int bit = x * bits;
        // The leftmost pixel takes the highest bits: at 4 bits, x = 1 gives bit 4 and shift 0, the
        // low half of byte 0. Below 8 bits an index must fit its depth, or the OR alters pixels to
        // its left.
        const int shift = 8 - bits - (bit % 8);
        row[bit / 8] = char(row[bit / 8] | char(p << shift));
      }
    }
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
