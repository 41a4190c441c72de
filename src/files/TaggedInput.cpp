/*
 * Decodes the tagged values written by TaggedOutput from a view of the file's bytes, each word
 * read as four little-endian bytes. next() reads the tag and the type code, then an index for
 * indexed types, then either a length-prefixed text or one word, choosing among them with the type
 * tests of TaggedValue. valueOffset_ is set before each attempt, and position_ only moves forward,
 * so a failed read leaves the input at the value that could not be finished.
 */
#include "files/TaggedInput.h"

#include <algorithm>

namespace vimbel {

std::optional<std::uint32_t> TaggedInput::word() {
  // Fewer than four bytes left fails without moving; position_ never passes the end, so the
  // subtraction cannot wrap.
  if (bytes_.size() - position_ < 4) return std::nullopt;
  std::uint32_t value = 0;
  // Little-endian assembly from the highest byte down: the bytes 04 03 02 01 give 0x01020304.
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes_[position_ + static_cast<std::size_t>(i)]);
  position_ += 4;
  return value;
}

bool TaggedInput::storedText(std::string& text) {
  const auto length = word();
  if (!length) return false;
  const auto stored = static_cast<std::int32_t>(*length);
  // The stored length counts the bytes plus one, so 1 is the empty text; 0, and a word such as
  // 0xFFFFFFFF read as -1, fail.
  if (stored < 1) return false;
  const auto byteCount = static_cast<std::size_t>(stored - 1);
  if (bytes_.size() - position_ < byteCount) return false;
  // At most maxStoredTextLength - 1 bytes are kept, but position_ steps over all byteCount bytes
  // so the next value starts in the right place.
  const std::size_t kept = std::min<std::size_t>(byteCount, maxStoredTextLength - 1);
  text.assign(bytes_.substr(position_, kept));
  position_ += byteCount;
  return true;
}

std::optional<TaggedValue> TaggedInput::next() {
  valueOffset_ = position_;
  const auto tag = word();
  const auto type = word();
  if (!tag || !type) return std::nullopt;
  TaggedValue value;
  value.tag = static_cast<std::int32_t>(*tag);
  value.valueType = static_cast<std::int32_t>(*type);
  // The index word sits between the head and the value, in the order writeIndexedText and
  // writeIndexedTaggedWord put it.
  if (value.isIndexed()) {
    const auto index = word();
    if (!index) return std::nullopt;
    value.index = static_cast<std::int32_t>(*index);
  }
  if (value.isText() || value.isIndexedText()) {
    if (!storedText(value.text)) return std::nullopt;
  } else if (value.isPlainWord() || value.isIndexedWord()) {
    const auto bits = word();
    if (!bits) return std::nullopt;
    value.word = *bits;
  }
  return value;
}

}  // namespace vimbel
