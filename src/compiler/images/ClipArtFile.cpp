/*
 * Splits the bytes of a clip-art file into tagged records. parseClipArt reads a 32-bit tag, asks
 * layoutOf what value follows it, and reads that value through readValue, which uses readText for
 * strings and readInt for integers. The name record is kept apart and every other known record is
 * appended in file order. Reading stops at the end record, at a record cut short, or when too few
 * bytes remain for a tag.
 */
#include "compiler/images/ClipArtFile.h"

#include <cstdint>

#include "platform/ByteReader.h"

namespace vimbel {

namespace {

// None marks a tag that has no known value, so only its four tag bytes are consumed.
enum class ValueLayout { None, Text, Ints };

struct TagLayout {
  ValueLayout layout = ValueLayout::None;
  int intCount = 0;
};

// Any tag not listed falls to the default and yields None.
TagLayout layoutOf(int tag) {
  using namespace ClipArtTag;
  switch (tag) {
    case name:
    case text:
    case fontName:
      return {ValueLayout::Text, 0};
    case ignoredPair:
    case setOrigin:
    case shiftOrigin:
    case startFill:
    case moveTo:
    case lineTo:
    case lineToIfMoved:
      return {ValueLayout::Ints, 2};
    case curveTo:
      return {ValueLayout::Ints, 4};
    case pointSize:
    case fillRed:
    case fillGreen:
    case fillBlue:
    case fillOpacity:
    case lineRed:
    case lineGreen:
    case lineBlue:
    case lineOpacity:
    case lineWidth:
    case charSet:
    case bold:
    case italic:
    case underline:
    case end:
      return {ValueLayout::Ints, 1};
    default:
      return {};
  }
}

std::optional<int> readInt(ByteReader& reader) {
  // The reader yields nothing when fewer than four bytes remain; a value above 0x7FFFFFFF comes
  // out as a negative int after the cast.
  const auto value = reader.u32le();
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// A length L followed by L - 1 bytes; lengths below 1 hold nothing.
std::optional<std::string> readText(ByteReader& reader) {
  const std::optional<int> length = readInt(reader);
  if (!length) return std::nullopt;
  // Example: a length of 5 reads 4 bytes; a length of 1, 0 or a negative one reads none.
  const std::size_t count = *length > 1 ? static_cast<std::size_t>(*length) - 1 : 0;
  const auto bytes = reader.bytes(count);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// Reads the value of a known tag; false when the data ends inside it.
bool readValue(ByteReader& reader, const TagLayout& layout, ClipArtRecord& record) {
  if (layout.layout == ValueLayout::Text) {
    std::optional<std::string> text = readText(reader);
    if (!text) return false;
    record.text = std::move(*text);
    return true;
  }
  for (int i = 0; i < layout.intCount; ++i) {
    const std::optional<int> value = readInt(reader);
    if (!value) return false;
    // No layout asks for more than 4 integers, so the index stays inside values.
    record.values[static_cast<std::size_t>(i)] = *value;
  }
  return true;
}

}  // namespace

std::optional<ClipArtFile> parseClipArt(std::string_view bytes) {
  ByteReader reader(bytes);
  ClipArtFile file;
  bool named = false;
  // The loop ends when no full tag can be read.
  while (const std::optional<int> tag = readInt(reader)) {
    const TagLayout layout = layoutOf(*tag);
    if (layout.layout == ValueLayout::None) continue;
    ClipArtRecord record{*tag, {}, {}};
    // The cut-short record is dropped and nothing after it is read.
    if (!readValue(reader, layout, record)) break;
    // The end record's value is read but not stored.
    if (*tag == ClipArtTag::end) {
      file.ended = true;
      break;
    }
    if (*tag == ClipArtTag::name) {
      named = true;
      // A later name record replaces an earlier one; the name never goes into records.
      file.name = record.text;
      continue;
    }
    file.records.push_back(std::move(record));
  }
  // Records without any name record still give no file.
  if (!named) return std::nullopt;
  return file;
}

}  // namespace vimbel
