#include "swf/JpegHeaderProbe.h"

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

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Only trivially destructible objects live in this frame, so the jump out
// of libjpeg skips no destructor.
bool readHeader(std::FILE* file, ProbeErrorManager& errors, int& width, int& height,
                bool& progressive) {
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
  width = static_cast<int>(info.image_width);
  height = static_cast<int>(info.image_height);
  progressive = info.progressive_mode != 0;
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool probeJpegHeader(Ui& ui, const std::filesystem::path& path, int& width, int& height,
                     bool& progressive) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    ui.error("JPEG :\nCan't open " + path.string() + "\n");
    return false;
  }
  ProbeErrorManager errors{};
  if (readHeader(file.get(), errors, width, height, progressive)) return true;
  ui.error(errors.message, "JPEG Fatal Error");
  return false;
}

}  // namespace vimbel
