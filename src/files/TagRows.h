#pragma once
// One description of a record kind's tag table drives both directions. A
// kind's rows are written once, as a function template over a "rows" object:
//
//   template <class Rows, class Scene> void sceneRows(Scene& scene, Rows& rows) {
//     rows.text(2000, scene.name);
//     if (rows.when(scene.backgroundKind == 1)) rows.text(2040, scene.backgroundImageFile);
//     ...
//   }
//
// TagWriter appends every row whose condition holds, in order. TagReader is
// made for one value read from a file and stores it into the field of the row
// that has its tag; it takes every condition as met, because a reader never
// needs them, and it applies a value to the first matching row only.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>

#include "files/TaggedOutput.h"
#include "files/TaggedValue.h"

namespace vimbel {

// One row of a choice: the tag that stands for one code of the field.
struct TagCode {
  std::int32_t tag;
  std::int32_t code;
};

// Optional conversions between a field and what the file holds.
struct WordConversion {
  std::uint32_t (*toFile)(std::uint32_t) = nullptr;
  std::uint32_t (*fromFile)(std::uint32_t) = nullptr;
};
struct TextConversion {
  std::string (*toFile)(const std::string&) = nullptr;
  std::string (*fromFile)(const std::string&) = nullptr;
};

// A field's 32 bits as stored: 32-bit fields (integers, floats, words) keep
// their own bits whatever the value type, narrower integers are widened on
// writing and keep their low bits on reading.
template <class T>
std::uint32_t fieldBits(const T& field) {
  if constexpr (sizeof(T) == 4) {
    return std::bit_cast<std::uint32_t>(field);
  } else {
    static_assert(std::is_integral_v<T> && sizeof(T) < 4);
    return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<T>>(field));
  }
}

template <class T>
void setFieldBits(T& field, std::uint32_t bits) {
  if constexpr (sizeof(T) == 4) {
    field = std::bit_cast<T>(bits);
  } else {
    static_assert(std::is_integral_v<T> && sizeof(T) < 4);
    field = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));
  }
}

class TagWriter {
 public:
  static constexpr bool reading = false;

  explicit TagWriter(TaggedOutput& file) : file_(file) {}

  bool when(bool condition) const { return condition; }

  // Runs body(i) for the written elements 0 .. count - 1 of an array of capacity elements.
  template <class Body>
  void indexes(int count, int capacity, Body body) const {
    for (int i = 0; i < std::min(count, capacity); ++i) body(i);
  }

  bool text(std::int32_t tag, const std::string& field, TextConversion conversion = {}) {
    writeText(tag, conversion.toFile ? conversion.toFile(field) : field, file_);
    return false;
  }

  template <class T>
  bool value(std::int32_t tag, ValueType type, const T& field, WordConversion conversion = {}) {
    const std::uint32_t bits = fieldBits(field);
    writeTaggedWord(tag, type, conversion.toFile ? conversion.toFile(bits) : bits, file_);
    return false;
  }

  // Writes the one tag whose code is the field's value; nothing when no tag has it.
  template <class T>
  bool choice(const T& field, std::span<const TagCode> rows) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const TagCode& row) { return row.code == field; });
    if (found != rows.end()) writeInteger(found->tag, 0, file_);
    return false;
  }
  template <class T>
  bool choice(const T& field, std::initializer_list<TagCode> rows) {
    return choice(field, std::span<const TagCode>(rows.begin(), rows.size()));
  }

  // A run of count tags from firstTag standing for the codes firstCode, firstCode + 1, ...
  template <class T>
  bool choiceRun(const T& field, std::int32_t firstTag, std::int32_t count,
                 std::int32_t firstCode = 0) {
    if (field >= firstCode && field - firstCode < count)
      writeInteger(firstTag + (field - firstCode), 0, file_);
    return false;
  }

  // A flag stored as the tag for 0 and the one after it for 1; any non-zero
  // value is written as 1.
  template <class T>
  bool flagChoice(const T& field, std::int32_t tagForZero) {
    writeInteger(field != 0 ? tagForZero + 1 : tagForZero, 0, file_);
    return false;
  }

  // A choice tag written whatever the field holds (under a condition of its own).
  template <class T>
  bool mark(std::int32_t tag, const T&, std::int32_t) {
    writeInteger(tag, 0, file_);
    return false;
  }

  // A run-time reference: stored as the word 0 and rebuilt after loading.
  bool reference(std::int32_t tag) {
    writeWord(tag, 0, file_);
    return false;
  }

  bool indexedText(std::int32_t tag, std::int32_t index, const std::string& field) {
    writeIndexedText(tag, index, field, file_);
    return false;
  }

  template <class T>
  bool indexedValue(std::int32_t tag, ValueType type, std::int32_t index, const T& field) {
    writeIndexedTaggedWord(tag, type, index, fieldBits(field), file_);
    return false;
  }

 private:
  TaggedOutput& file_;
};

class TagReader {
 public:
  static constexpr bool reading = true;

  explicit TagReader(const TaggedValue& value) : value_(value) {}

  bool when(bool) const { return true; }

  template <class Body>
  void indexes(int, int capacity, Body body) const {
    if (!matched_ && value_.isIndexed() && value_.index >= 0 && value_.index < capacity)
      body(value_.index);
  }

  // Each row returns whether it stored the value into its field.
  bool text(std::int32_t tag, std::string& field, TextConversion conversion = {}) {
    if (!take(tag) || !value_.isText()) return false;
    field = conversion.fromFile ? conversion.fromFile(value_.text) : value_.text;
    return true;
  }

  template <class T>
  bool value(std::int32_t tag, ValueType, T& field, WordConversion conversion = {}) {
    if (!take(tag) || !value_.isPlainWord()) return false;
    setFieldBits(field, conversion.fromFile ? conversion.fromFile(value_.word) : value_.word);
    return true;
  }

  // The stored word of a choice tag means nothing: the tag itself is the code.
  template <class T>
  bool choice(T& field, std::span<const TagCode> rows) {
    for (const TagCode& row : rows)
      if (take(row.tag)) {
        field = static_cast<T>(row.code);
        return true;
      }
    return false;
  }
  template <class T>
  bool choice(T& field, std::initializer_list<TagCode> rows) {
    return choice(field, std::span<const TagCode>(rows.begin(), rows.size()));
  }

  template <class T>
  bool choiceRun(T& field, std::int32_t firstTag, std::int32_t count, std::int32_t firstCode = 0) {
    if (matched_ || value_.tag < firstTag || value_.tag - firstTag >= count) return false;
    matched_ = true;
    field = static_cast<T>(firstCode + (value_.tag - firstTag));
    return true;
  }

  template <class T>
  bool flagChoice(T& field, std::int32_t tagForZero) {
    return choiceRun(field, tagForZero, 2);
  }

  template <class T>
  bool mark(std::int32_t tag, T& field, std::int32_t code) {
    if (!take(tag)) return false;
    field = static_cast<T>(code);
    return true;
  }

  bool reference(std::int32_t tag) {
    take(tag);
    return false;
  }

  bool indexedText(std::int32_t tag, std::int32_t index, std::string& field) {
    if (!take(tag, index) || !value_.isIndexedText()) return false;
    field = value_.text;
    return true;
  }

  template <class T>
  bool indexedValue(std::int32_t tag, ValueType, std::int32_t index, T& field) {
    if (!take(tag, index) || !value_.isIndexedWord()) return false;
    setFieldBits(field, value_.word);
    return true;
  }

 private:
  bool take(std::int32_t tag) {
    if (matched_ || value_.tag != tag) return false;
    matched_ = true;
    return true;
  }
  bool take(std::int32_t tag, std::int32_t index) {
    return value_.index == index && take(tag);
  }

  const TaggedValue& value_;
  bool matched_ = false;
};

}  // namespace vimbel
