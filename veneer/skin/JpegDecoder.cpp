#include "skin/JpegDecoder.h"

#include <jpeglib.h>

#include <QSysInfo>
#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>

#include "skin/PictureLoader.h"
#include "skin/PixelBudget.h"

namespace {

// libjpeg reports fatal errors through error_exit, which must not return.
struct TJpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<TJpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

void OnJpegMessage(j_common_ptr) {}  // warnings are not ours to print

// A progressive file may hold any number of scans, each of which goes over
// the whole image again: a few kilobytes can keep the decoder busy for
// minutes. Real files have a dozen or so (libjpeg writes ten), and take
// what time their size needs; a decode that reads more than kUsualScans
// and has run past its time, or reads more than kMaxScans, ends as a broken
// file does.
constexpr int kUsualScans = 16;
constexpr int kMaxScans = 1000;
// The decoder's working memory: at least what a plain file of the largest
// size needs, at most what its whole image of coefficients takes.
constexpr qint64 kMinDecoderBytes = qint64(16) * 1024 * 1024;
constexpr qint64 kMaxDecoderBytes = qint64(128) * 1024 * 1024;
constexpr std::chrono::milliseconds kDecodeBudget(500);

struct TJpegProgress {
  jpeg_progress_mgr manager;
  std::chrono::steady_clock::time_point deadline;
};

void OnJpegProgress(j_common_ptr info) {
  const auto* progress = reinterpret_cast<const TJpegProgress*>(info->progress);
  const auto* decompress = reinterpret_cast<const jpeg_decompress_struct*>(info);
  const int scans = decompress->input_scan_number;
  if (scans > kMaxScans ||
      (scans > kUsualScans && std::chrono::steady_clock::now() > progress->deadline))
    info->err->error_exit(info);
}

// A longjmp out of libjpeg skips destructors, so nothing in this frame has
// one: the row buffer comes from libjpeg's own pool, which
// jpeg_destroy_decompress frees, and the image lives in the caller's frame.
bool Decode(const QByteArray& bytes, QImage& image) {
  jpeg_decompress_struct info;
  TJpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.output_message = OnJpegMessage;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  TJpegProgress progress;
  progress.manager.progress_monitor = OnJpegProgress;
  progress.deadline = std::chrono::steady_clock::now() + kDecodeBudget;
  info.progress = &progress.manager;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // The header's size is all a hostile file needs to ask for gigabytes.
  if (!ImageSizeAllowed(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  // Anything else is decoded straight into the image's rows, in the byte
  // order of its 32-bit pixels, opaque.
  info.out_color_space = cmyk                                            ? JCS_CMYK
                         : QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA
                                                                         : JCS_EXT_ARGB;
  // The image is counted first; the decoder's own memory (a progressive
  // file keeps every coefficient of the image) comes out of what is left,
  // and a file that needs more ends as a broken one.
  jpeg_calc_output_dimensions(&info);
  image = PixelBudget.Allocate(QSize(int(info.output_width), int(info.output_height)), "decode");
  if (image.isNull()) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.mem->max_memory_to_use = long(
      std::clamp(PixelBudget.Limit() - PixelBudget.Used(), kMinDecoderBytes, kMaxDecoderBytes));
  jpeg_start_decompress(&info);
  // CMYK comes through a row of its own; Adobe writes it inverted, so the
  // values are already 255 - ink.
  const JSAMPROW cmykRow = cmyk
                               ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                           JPOOL_IMAGE, info.output_width * 4, 1)[0]
                               : nullptr;
  while (info.output_scanline < info.output_height) {
    uchar* line = image.scanLine(int(info.output_scanline));
    JSAMPROW row = cmyk ? cmykRow : line;
    jpeg_read_scanlines(&info, &row, 1);
    auto* out = reinterpret_cast<QRgb*>(line);
    for (unsigned x = 0; cmyk && x < info.output_width; ++x) {
      const unsigned char* p = cmykRow + size_t(x) * 4;
      out[x] = qRgb(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
  QImage image;
  if (!Decode(bytes, image)) return QImage();
  return image;
}
