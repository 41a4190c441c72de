#pragma once
// The unit of every Tavro file: a tag number, a value type code and a value
// laid out as the type says. Files are flat runs of these, with no header,
// count or end marker; numbers are 32-bit little-endian words.

#include <cstdint>
#include <string>

namespace vimbel {

enum class ValueType : std::int32_t {
  Text = 0,
  Integer = 1,
  Real = 2,
  Word = 3,
  IndexedText = 4,
  IndexedInteger = 5,
  IndexedReal = 6,
  IndexedWord = 7,
};

// A stored text length counts the bytes plus one, so an empty text has length 1.
// Readers hold at most this many (text bytes + 1).
inline constexpr std::int32_t maxStoredTextLength = 8192;

struct TaggedValue {
  std::int32_t tag = 0;
  std::int32_t valueType = 0;  // the raw code: files may hold codes outside 0..7
  std::int32_t index = 0;      // indexed types only
  std::uint32_t word = 0;      // number types: the 32 bits as stored
  std::string text;            // text types only

  bool isText() const { return valueType == static_cast<std::int32_t>(ValueType::Text); }
  bool isIndexedText() const {
    return valueType == static_cast<std::int32_t>(ValueType::IndexedText);
  }
  // Integer, Real and Word: one plain 32-bit word.
  bool isPlainWord() const { return valueType >= 1 && valueType <= 3; }
  // IndexedInteger, IndexedReal and IndexedWord: an index and one 32-bit word.
  bool isIndexedWord() const { return valueType >= 5 && valueType <= 7; }
  bool isIndexed() const { return isIndexedText() || isIndexedWord(); }
};

}  // namespace vimbel
