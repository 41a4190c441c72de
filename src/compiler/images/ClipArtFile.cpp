#include "compiler/images/ClipArtFile.h"

#include <cstdint>

namespace vimbel {

namespace {

enum class ValueLayout { None, Text, Ints };

struct TagLayout {
  ValueLayout layout = ValueLayout::None;
  int intCount = 0;
};

TagLayout layoutOf(int tag) {
  using namespace clipart;
  switch (tag) {
    case kName:
    case kText:
    case kFontName:
      return {ValueLayout::Text, 0};
    case kIgnoredPair:
    case kSetOrigin:
    case kShiftOrigin:
    case kStartFill:
    case kMoveTo:
    case kLineTo:
    case kLineToIfMoved:
      return {ValueLayout::Ints, 2};
    case kCurveTo:
      return {ValueLayout::Ints, 4};
    case kPointSize:
    case kFillRed:
    case kFillGreen:
    case kFillBlue:
    case kFillOpacity:
    case kLineRed:
    case kLineGreen:
    case kLineBlue:
    case kLineOpacity:
    case kLineWidth:
    case kCharSet:
    case kBold:
    case kItalic:
    case kUnderline:
    case kEnd:
      return {ValueLayout::Ints, 1};
    default:
      return {};
  }
}

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::optional<int> readInt() {
    if (bytes_.size() - position_ < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
      value = (value << 8) | static_cast<unsigned char>(bytes_[position_ + i]);
    }
    position_ += 4;
    return static_cast<int>(value);
  }

  // A length L followed by L - 1 bytes; lengths below 1 hold nothing.
  std::optional<std::string> readText() {
    const std::optional<int> length = readInt();
    if (!length) return std::nullopt;
    const std::size_t count = *length > 1 ? static_cast<std::size_t>(*length) - 1 : 0;
    if (bytes_.size() - position_ < count) return std::nullopt;
    std::string text(bytes_.substr(position_, count));
    position_ += count;
    return text;
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

// Reads the value of a known tag; false when the data ends inside it.
bool readValue(ByteReader& reader, const TagLayout& layout, ClipArtRecord& record) {
  if (layout.layout == ValueLayout::Text) {
    std::optional<std::string> text = reader.readText();
    if (!text) return false;
    record.text = std::move(*text);
    return true;
  }
  for (int i = 0; i < layout.intCount; ++i) {
    const std::optional<int> value = reader.readInt();
    if (!value) return false;
    record.values[static_cast<std::size_t>(i)] = *value;
  }
  return true;
}

}  // namespace

std::optional<ClipArtFile> parseClipArt(std::string_view bytes) {
  ByteReader reader(bytes);
  ClipArtFile file;
  bool named = false;
  while (const std::optional<int> tag = reader.readInt()) {
    const TagLayout layout = layoutOf(*tag);
    if (layout.layout == ValueLayout::None) continue;
    ClipArtRecord record{*tag, {}, {}};
    if (!readValue(reader, layout, record)) break;
    if (*tag == clipart::kEnd) {
      file.ended = true;
      break;
    }
    if (*tag == clipart::kName) {
      named = true;
      file.name = record.text;
      continue;
    }
    file.records.push_back(std::move(record));
  }
  if (!named) return std::nullopt;
  return file;
}

}  // namespace vimbel
