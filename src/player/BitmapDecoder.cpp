#include "player/BitmapDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

#include "player/SwfBitReader.h"

namespace vimbel::player {
namespace {

struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr info) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  manager->base.format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

void ignoreJpegMessage(j_common_ptr, int) {}

// Everything the decoder touches lives here, outside the frame that setjmp
// returns to twice, so nothing it relies on changes under the jump.
struct JpegJob {
  jpeg_decompress_struct info{};
  JpegErrorManager errors{};
  QImage image;
  std::string failure;
};

bool runJpegDecode(JpegJob& job) {
  if (setjmp(job.errors.jump) != 0) {
    job.failure = job.errors.message;
    return false;
  }
  jpeg_read_header(&job.info, TRUE);
  const std::int64_t pixels =
      static_cast<std::int64_t>(job.info.image_width) * job.info.image_height;
  if (pixels <= 0 || pixels > maxBitmapPixels) {
    job.failure = "JPEG picture too large";
    return false;
  }
  if (job.info.num_components != 1 && job.info.num_components != 3) {
    job.failure = "unsupported JPEG colour space";
    return false;
  }
  job.info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&job.info);
  job.image = QImage(static_cast<int>(job.info.output_width),
                     static_cast<int>(job.info.output_height), QImage::Format_RGB888);
  if (job.image.isNull() || job.info.output_components != 3) {
    job.failure = "out of memory for the JPEG picture";
    return false;
  }
  while (job.info.output_scanline < job.info.output_height) {
    JSAMPROW row = job.image.scanLine(static_cast<int>(job.info.output_scanline));
    jpeg_read_scanlines(&job.info, &row, 1);
  }
  jpeg_finish_decompress(&job.info);
  return true;
}

QImage premultiplied(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::optional<std::vector<std::uint8_t>> inflateExactly(std::span<const std::uint8_t> compressed,
                                                        std::size_t expected) {
  // zlib cannot expand data by more than about 1032 times; a larger claim is
  // a lie and must not make us allocate.
  if (expected / 1032 > compressed.size() + 64) return std::nullopt;
  std::vector<std::uint8_t> out(expected);
  uLongf length = static_cast<uLongf>(expected);
  const int status = uncompress(out.data(), &length, compressed.data(),
                                static_cast<uLong>(compressed.size()));
  // Z_BUF_ERROR with a full buffer: more data follows than the picture needs.
  const bool full = length == expected && (status == Z_OK || status == Z_BUF_ERROR);
  if (!full) return std::nullopt;
  return out;
}

DecodedBitmap colourMapped(int width, int height, int tableSize, const std::vector<std::uint8_t>& data) {
  const int stride = (width + 3) & ~3;
  std::vector<QRgb> table(256, 0);
  for (int i = 0; i < tableSize; ++i) {
    const std::uint8_t* entry = &data[static_cast<std::size_t>(i) * 4];
    table[static_cast<std::size_t>(i)] = qPremultiply(qRgba(entry[0], entry[1], entry[2], entry[3]));
  }
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::string("out of memory for the picture");
  const std::uint8_t* pixels = data.data() + static_cast<std::size_t>(tableSize) * 4;
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < width; ++x) line[x] = table[row[x]];
  }
  return image;
}

DecodedBitmap premultipliedArgb(int width, int height, const std::vector<std::uint8_t>& data) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::string("out of memory for the picture");
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint8_t* row = data.data() + static_cast<std::size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x) {
      const int a = row[x * 4];
      // Colour above alpha is not premultiplied data; clamp it so blending stays in range.
      line[x] = qRgba(std::min<int>(row[x * 4 + 1], a), std::min<int>(row[x * 4 + 2], a),
                      std::min<int>(row[x * 4 + 3], a), a);
    }
  }
  return image;
}

// Removes every FF D9 FF D8 (the end of one stream directly followed by the
// start of the next). Inside entropy-coded data an FF is always followed by 00
// or a restart marker, so the pair only ever occurs between streams. A tag that
// starts with FF D9 FF D8 before its own FF D8 is left with that one SOI.
std::vector<std::uint8_t> joinJpegStreams(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> joined;
  joined.reserve(data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (i + 3 < data.size() && data[i] == 0xFF && data[i + 1] == 0xD9 && data[i + 2] == 0xFF &&
        data[i + 3] == 0xD8) {
      i += 3;
      continue;
    }
    joined.push_back(data[i]);
  }
  return joined;
}

}  // namespace

std::vector<std::uint8_t> jpegFileOf(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> file = joinJpegStreams(data);
  const std::size_t n = file.size();
  if (n >= 4 && file[n - 4] == 0xFF && file[n - 3] == 0xD9 && file[n - 2] == 0xFF && file[n - 1] == 0xD9) {
    file.resize(n - 2);
  }
  return file;
}

DecodedBitmap decodeJpeg(std::span<const std::uint8_t> data) {
  const std::vector<std::uint8_t> joined = joinJpegStreams(data);
  if (joined.size() < 4) return std::string("JPEG data too short");
  JpegJob job;
  job.info.err = jpeg_std_error(&job.errors.base);
  job.errors.base.error_exit = onJpegError;
  job.errors.base.emit_message = ignoreJpegMessage;
  jpeg_create_decompress(&job.info);
  jpeg_mem_src(&job.info, joined.data(), static_cast<unsigned long>(joined.size()));
  const bool decoded = runJpegDecode(job);
  jpeg_destroy_decompress(&job.info);
  if (!decoded) return "JPEG picture: " + job.failure;
  return premultiplied(job.image);
}

DecodedBitmap decodeLossless2(std::span<const std::uint8_t> body) {
  SwfBitReader in(body);
  const int format = in.u8();
  const int width = in.u16();
  const int height = in.u16();
  if (format != 3 && format != 5) return "unsupported lossless bitmap format " + std::to_string(format);
  const int tableSize = format == 3 ? in.u8() + 1 : 0;
  if (!in.ok()) return std::string("lossless bitmap header cut short");
  if (width == 0 || height == 0) return std::string("empty lossless bitmap");
  if (static_cast<std::int64_t>(width) * height > maxBitmapPixels) {
    return std::string("lossless bitmap too large");
  }
  const std::size_t expected =
      format == 3 ? static_cast<std::size_t>(tableSize) * 4 +
                        static_cast<std::size_t>((width + 3) & ~3) * static_cast<std::size_t>(height)
                  : static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  const auto data = inflateExactly(in.rest(), expected);
  if (!data) return std::string("lossless bitmap data does not hold the whole picture");
  return format == 3 ? colourMapped(width, height, tableSize, *data)
                     : premultipliedArgb(width, height, *data);
}

}  // namespace vimbel::player
