#include "readers/JpegReader.h"

#include "platform/ByteReader.h"
#include "platform/FileBytes.h"
#include "readers/JpegHeaderProbe.h"

namespace vimbel {

namespace {

constexpr std::uint8_t markerByte = 0xFF;

// Messages of the marker scan; their boxes have no caption.
constexpr const char* fileError = "JPEG file error";
constexpr const char* garbageNotice = "Garbage Data in JPEG file";
constexpr const char* badLength = "Bad Marker Length in JPEG file";

void note(ReaderMessages& messages, const char* text) {
  messages.push_back({ReaderMessage::Kind::notice, text, ""});
}

// SOF0..SOF15 start a frame; DHT, JPG and DAC share their range but do not.
bool isFrameHeader(std::uint8_t code) {
  return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// The code of the next marker, after any fill bytes.
std::optional<std::uint8_t> nextMarker(ReaderMessages& messages, ByteReader& in) {
  bool garbage = false;
  std::optional<std::uint8_t> byte = in.u8();
  while (byte && *byte != markerByte) {
    garbage = true;
    byte = in.u8();
  }
  while (byte && *byte == markerByte) byte = in.u8();
  if (byte && garbage) note(messages, garbageNotice);
  return byte;
}

}  // namespace

ReadResult<JpegFrameSize> scanJpegFrameSize(std::span<const std::uint8_t> file) {
  ReadResult<JpegFrameSize> result;
  ByteReader in(file);
  if (!in.skip(2)) {  // start of image
    note(result.messages, fileError);
    return result;
  }
  for (;;) {
    const auto code = nextMarker(result.messages, in);
    if (!code) break;
    if (isFrameHeader(*code)) {
      const auto length = in.u16be();
      const auto precision = in.u8();
      const auto height = in.u16be();
      const auto width = in.u16be();
      const auto components = in.u8();
      if (!length || !precision || !height || !width || !components) break;
      result.value = JpegFrameSize{*width, *height};
      return result;
    }
    const auto length = in.u16be();
    if (!length) break;
    if (*length < 2) {
      note(result.messages, badLength);
      continue;
    }
    if (!in.skip(*length - 2u)) break;  // the segment runs past the end
  }
  note(result.messages, fileError);
  return result;
}

ReadResult<LoadedBitmap<SwfJpegBitmap>> readJpegFile(SwfCharacterIds& ids, const std::filesystem::path& path) {
  const auto file = readFileBytes(path);
  if (!file) return {};
  auto size = scanJpegFrameSize(asBytes(*file));
  if (!size) return {std::nullopt, std::move(size.messages)};
  // The file is embedded as it is, so a damaged one would only show blank.
  if (!jpegDecodesWhole(asBytes(*file))) {
    note(size.messages, fileError);
    return {std::nullopt, std::move(size.messages)};
  }
  auto bitmap = std::make_unique<SwfJpegBitmap>(ids.take(), std::vector<std::uint8_t>(file->begin(), file->end()));
  return {LoadedBitmap<SwfJpegBitmap>{std::move(bitmap), size->width, size->height}, std::move(size.messages)};
}

}  // namespace vimbel
