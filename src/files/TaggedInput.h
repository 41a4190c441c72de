#pragma once
// Reading tagged values from a file's bytes. Every value is read in full, so a
// reader stays in step with the file whatever it does with the value.
//
// Damaged files: a value cut short by the end of the bytes, or a text length
// below 1, ends the reading (next() gives nothing); a text longer than a
// reader holds keeps its first 8191 bytes and the rest is stepped over. A value
// type code outside 0..7 carries no value, so the next word is read as the next
// tag. Each value consumes at least eight bytes, so reading always ends.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "files/TaggedValue.h"

namespace vimbel {

class TaggedInput {
 public:
  explicit TaggedInput(std::string_view bytes) : bytes_(bytes) {}

  // The next tagged value, or nothing at the end of the file or at a value
  // that cannot be read.
  std::optional<TaggedValue> next();

  // Where the value last asked for begins: after next() gave nothing, a value
  // that could not be read when this is before the end of the bytes.
  std::size_t valueOffset() const { return valueOffset_; }
  bool atEnd() const { return valueOffset_ >= bytes_.size(); }

 private:
  std::optional<std::uint32_t> word();
  bool storedText(std::string& text);

  std::string_view bytes_;
  std::size_t position_ = 0;
  std::size_t valueOffset_ = 0;
};

}  // namespace vimbel
