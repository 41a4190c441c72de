/*
 * Encodes tagged values as little-endian 32-bit words appended to an in-memory byte string. Every
 * value starts with its tag and type code, indexed values add an index word, and then comes either
 * one word or a text stored as length + 1 followed by its bytes. The typed writers only pick the
 * ValueType and turn their argument into 32 bits before calling writeTaggedWord or
 * writeIndexedTaggedWord. The byte order and the order of the words match what TaggedInput::next
 * reads back.
 */
#include "files/TaggedOutput.h"

#include <bit>

namespace vimbel {

namespace {

void putHead(std::int32_t tag, ValueType type, TaggedOutput& file) {
  file.putInt(tag);
  file.putInt(static_cast<std::int32_t>(type));
}

}  // namespace

void TaggedOutput::putWord(std::uint32_t word) {
  // Lowest byte first: 0x01020304 is appended as 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>(word >> shift));
}

void TaggedOutput::putStoredText(const std::string& text) {
  // No terminator is appended; the extra 1 is part of the length alone, so "" stores 1 and "abc"
  // stores 4 followed by three bytes.
  putInt(static_cast<std::int32_t>(text.size() + 1));
  bytes_ += text;
}

void writeTaggedWord(std::int32_t tag, ValueType type, std::uint32_t word, TaggedOutput& file) {
  putHead(tag, type, file);
  file.putWord(word);
}

void writeIndexedTaggedWord(std::int32_t tag, ValueType type, std::int32_t index,
                            std::uint32_t word, TaggedOutput& file) {
  putHead(tag, type, file);
  // The index goes before the value word, which is the order the reader expects.
  file.putInt(index);
  file.putWord(word);
}

void writeText(std::int32_t tag, const std::string& text, TaggedOutput& file) {
  putHead(tag, ValueType::Text, file);
  file.putStoredText(text);
}

void writeInteger(std::int32_t tag, std::int32_t value, TaggedOutput& file) {
  // A negative value keeps its two's-complement bits: -1 becomes FF FF FF FF.
  writeTaggedWord(tag, ValueType::Integer, static_cast<std::uint32_t>(value), file);
}

void writeReal(std::int32_t tag, float value, TaggedOutput& file) {
  // The float's bits are stored unchanged, for example 1.0f as 0x3F800000.
  writeTaggedWord(tag, ValueType::Real, std::bit_cast<std::uint32_t>(value), file);
}

void writeWord(std::int32_t tag, std::uint32_t word, TaggedOutput& file) {
  writeTaggedWord(tag, ValueType::Word, word, file);
}

void writeIndexedText(std::int32_t tag, std::int32_t index, const std::string& text,
                      TaggedOutput& file) {
  putHead(tag, ValueType::IndexedText, file);
  file.putInt(index);
  file.putStoredText(text);
}

void writeIndexedInteger(std::int32_t tag, std::int32_t index, std::int32_t value,
                         TaggedOutput& file) {
  writeIndexedTaggedWord(tag, ValueType::IndexedInteger, index, static_cast<std::uint32_t>(value),
                         file);
}

void writeIndexedReal(std::int32_t tag, std::int32_t index, float value, TaggedOutput& file) {
  writeIndexedTaggedWord(tag, ValueType::IndexedReal, index, std::bit_cast<std::uint32_t>(value),
                         file);
}

}  // namespace vimbel
