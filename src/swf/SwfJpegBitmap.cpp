#include "swf/SwfJpegBitmap.h"

#include "swf/ByteReader.h"
#include "swf/JpegHeaderProbe.h"

namespace vimbel {

namespace {

constexpr int kDefineBitsJpeg2 = 21;
constexpr std::uint8_t kMarker = 0xFF;

// Messages of the marker scan; their boxes have no caption.
constexpr const char* kFileError = "JPEG file error";
constexpr const char* kGarbage = "Garbage Data in JPEG file";
constexpr const char* kBadLength = "Bad Marker Length in JPEG file";

// SOF0..SOF15 start a frame; DHT, JPG and DAC share their range but do not.
bool isFrameHeader(std::uint8_t code) {
  return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// The code of the next marker, after any fill bytes.
std::optional<std::uint8_t> nextMarker(Ui& ui, ByteReader& in) {
  bool garbage = false;
  std::optional<std::uint8_t> byte = in.u8();
  while (byte && *byte != kMarker) {
    garbage = true;
    byte = in.u8();
  }
  while (byte && *byte == kMarker) byte = in.u8();
  if (byte && garbage) ui.notice(kGarbage, "");
  return byte;
}

}  // namespace

void SwfJpegBitmap::write(SwfStream& out) const {
  writeRecord(out, kDefineBitsJpeg2, [this](SwfStream& body) {
    body.writeU16(characterId());
    // An empty encoding table ahead of the image, as players expect.
    for (std::uint8_t byte : {0xFF, 0xD9, 0xFF, 0xD8}) body.writeU8(byte);
    body.spliceBlock(data_);
    body.writeU8(0xFF);
    body.writeU8(0xD9);
  });
}

std::optional<JpegFrameSize> scanJpegFrameSize(Ui& ui, std::span<const std::uint8_t> file) {
  ByteReader in(file);
  if (!in.skip(2)) {  // start of image
    ui.notice(kFileError, "");
    return std::nullopt;
  }
  for (;;) {
    const auto code = nextMarker(ui, in);
    if (!code) break;
    if (isFrameHeader(*code)) {
      const auto length = in.u16be();
      const auto precision = in.u8();
      const auto height = in.u16be();
      const auto width = in.u16be();
      const auto components = in.u8();
      if (!length || !precision || !height || !width || !components) break;
      return JpegFrameSize{*width, *height};
    }
    const auto length = in.u16be();
    if (!length) break;
    if (*length < 2) {
      ui.notice(kBadLength, "");
      continue;
    }
    if (!in.skip(*length - 2u)) break;  // the segment runs past the end
  }
  ui.notice(kFileError, "");
  return std::nullopt;
}

std::optional<LoadedBitmap<SwfJpegBitmap>> loadJpegBitmap(Ui& ui, SwfCharacterIds& ids,
                                                          const std::filesystem::path& path) {
  auto file = readWholeFile(path);
  if (!file) return std::nullopt;
  const auto size = scanJpegFrameSize(ui, *file);
  if (!size) return std::nullopt;
  // The file is embedded as it is, so a damaged one would only show blank.
  if (!jpegDecodesWhole(*file)) {
    ui.notice(kFileError, "");
    return std::nullopt;
  }
  return LoadedBitmap<SwfJpegBitmap>{std::make_unique<SwfJpegBitmap>(ids.take(), std::move(*file)), size->width,
                                     size->height};
}

}  // namespace vimbel
