#include "readers/JpegHeaderProbe.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <string>

#include <jpeglib.h>

namespace vimbel {

namespace {

// libjpeg reports fatal errors through a callback that must not return: it
// jumps back to the probe with the library's formatted message.
struct ProbeErrorManager {
  jpeg_error_mgr standard;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void fatalError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ProbeErrorManager*>(info->err);
  manager->standard.format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Warnings are not shown: only the header is read.
void ignoreMessage(j_common_ptr) {}

// libjpeg only warns about corrupt data (a scan cut short, bad Huffman codes)
// and goes on with grey; a whole decode counts a warning as the end.
void warningIsFatal(j_common_ptr info, int level) {
  if (level < 0) fatalError(info);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Only trivially destructible objects live in this frame, so the jump out
// of libjpeg skips no destructor.
bool readHeader(std::FILE* file, ProbeErrorManager& errors, JpegHeader& header) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&errors.standard);
  errors.standard.error_exit = fatalError;
  errors.standard.output_message = ignoreMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  header.width = static_cast<int>(info.image_width);
  header.height = static_cast<int>(info.image_height);
  header.progressive = info.progressive_mode != 0;
  jpeg_destroy_decompress(&info);
  return true;
}

// As readHeader: no object with a destructor lives in this frame; the row
// buffer belongs to libjpeg's pool and goes with the decompressor.
bool decodeAll(std::span<const std::uint8_t> file, ProbeErrorManager& errors) {
  jpeg_decompress_struct info;
  info.err = jpeg_std_error(&errors.standard);
  errors.standard.error_exit = fatalError;
  errors.standard.emit_message = warningIsFatal;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_read_header(&info, TRUE);
  const bool sane = info.image_width > 0 && info.image_height > 0 &&
                    info.image_width <= static_cast<JDIMENSION>(maxJpegSide) &&
                    info.image_height <= static_cast<JDIMENSION>(maxJpegSide);
  if (sane) {
    jpeg_start_decompress(&info);
    const JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                     info.output_width * static_cast<JDIMENSION>(info.output_components), 1);
    while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, row, 1);
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  return sane;
}

}  // namespace

bool jpegDecodesWhole(std::span<const std::uint8_t> file) {
  ProbeErrorManager errors{};
  return decodeAll(file, errors);
}

ReadResult<JpegHeader> probeJpegHeader(const std::filesystem::path& path) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return {std::nullopt, {{ReaderMessage::Kind::error, "JPEG :\nCan't open " + path.string() + "\n", "Error"}}};
  ProbeErrorManager errors{};
  JpegHeader header;
  if (readHeader(file.get(), errors, header)) return {header, {}};
  return {std::nullopt, {{ReaderMessage::Kind::error, errors.message, "JPEG Fatal Error"}}};
}

}  // namespace vimbel
