#pragma once
// Writing tagged values. A file is assembled in memory and written in one go
// (see AtomicFileWrite.h), so a failed disk write can never leave half a movie.

#include <cstdint>
#include <string>

#include "files/TaggedValue.h"

namespace vimbel {

class TaggedOutput {
 public:
  void putWord(std::uint32_t word);
  void putInt(std::int32_t value) { putWord(static_cast<std::uint32_t>(value)); }
  void putStoredText(const std::string& text);  // length (bytes + 1), then the bytes

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Any one-word value (Integer, Real, Word) with its 32 bits exactly as given.
void writeTaggedWord(std::int32_t tag, ValueType type, std::uint32_t word, TaggedOutput& file);
// Any indexed one-word value (IndexedInteger, IndexedReal, IndexedWord).
void writeIndexedTaggedWord(std::int32_t tag, ValueType type, std::int32_t index,
                            std::uint32_t word, TaggedOutput& file);

void writeText(std::int32_t tag, const std::string& text, TaggedOutput& file);
void writeInteger(std::int32_t tag, std::int32_t value, TaggedOutput& file);
void writeReal(std::int32_t tag, float value, TaggedOutput& file);
void writeWord(std::int32_t tag, std::uint32_t word, TaggedOutput& file);
void writeIndexedText(std::int32_t tag, std::int32_t index, const std::string& text,
                      TaggedOutput& file);
void writeIndexedInteger(std::int32_t tag, std::int32_t index, std::int32_t value,
                         TaggedOutput& file);
void writeIndexedReal(std::int32_t tag, std::int32_t index, float value, TaggedOutput& file);

}  // namespace vimbel
