#include "readers/GifLzwDecoder.h"

#include <array>
#include <optional>

namespace vimbel {

namespace {

constexpr int maxCodeBits = 12;
constexpr int tableSize = 1 << maxCodeBits;

// Codes packed least significant bit first across the data sub-blocks.
class SubBlockBits {
 public:
  explicit SubBlockBits(ByteReader& in) : in_(in) {}

  std::optional<int> read(int width) {
    while (count_ < width) {
      if (blockLeft_ == 0) {
        const auto length = in_.u8();
        if (!length || *length == 0) return std::nullopt;
        blockLeft_ = *length;
      }
      const auto byte = in_.u8();
      if (!byte) return std::nullopt;
      --blockLeft_;
      buffer_ |= static_cast<std::uint32_t>(*byte) << count_;
      count_ += 8;
    }
    const int code = static_cast<int>(buffer_ & ((1u << width) - 1));
    buffer_ >>= width;
    count_ -= width;
    return code;
  }

 private:
  ByteReader& in_;
  int blockLeft_ = 0;
  std::uint32_t buffer_ = 0;
  int count_ = 0;
};

// The string table: each entry is an earlier entry plus one byte.
class StringTable {
 public:
  explicit StringTable(int roots) {
    for (int code = 0; code < roots; ++code) {
      prefix_[code] = -1;
      suffix_[code] = first_[code] = static_cast<std::uint8_t>(code);
    }
  }

  void add(int code, int prefix, std::uint8_t byte) {
    prefix_[code] = static_cast<std::int16_t>(prefix);
    suffix_[code] = byte;
    first_[code] = first_[prefix];
  }

  std::uint8_t first(int code) const { return first_[code]; }

  // The bytes of `code`, optionally followed by one more byte.
  std::span<const std::uint8_t> spell(int code, std::optional<std::uint8_t> extra) {
    std::size_t start = stack_.size();
    if (extra) stack_[--start] = *extra;
    for (int c = code; c >= 0; c = prefix_[c]) stack_[--start] = suffix_[c];
    return std::span<const std::uint8_t>(stack_).subspan(start);
  }

 private:
  std::array<std::int16_t, tableSize> prefix_{};
  std::array<std::uint8_t, tableSize> suffix_{};
  std::array<std::uint8_t, tableSize> first_{};
  // A string is at most one byte per table entry, plus the extra byte.
  std::array<std::uint8_t, tableSize + 1> stack_{};
};

}  // namespace

bool decodeGifLzw(ByteReader& in, int minimumCodeSize,
                  const std::function<void(std::span<const std::uint8_t>)>& sink) {
  const int clearCode = 1 << minimumCodeSize;
  const int endCode = clearCode + 1;
  StringTable table(clearCode);
  SubBlockBits bits(in);
  int width = minimumCodeSize + 1;
  int nextFree = clearCode + 2;
  int previous = -1;
  for (;;) {
    const auto code = bits.read(width);
    if (!code) return false;
    if (*code == clearCode) {
      width = minimumCodeSize + 1;
      nextFree = clearCode + 2;
      previous = -1;
      continue;
    }
    if (*code == endCode) return true;
    if (*code > nextFree || (*code == nextFree && previous < 0)) return false;
    // A code not yet in the table is the previous string plus its own first byte.
    const bool isNew = *code == nextFree;
    sink(isNew ? table.spell(previous, table.first(previous)) : table.spell(*code, std::nullopt));
    if (previous >= 0 && nextFree < tableSize) {
      table.add(nextFree, previous, table.first(isNew ? previous : *code));
      ++nextFree;
      if (nextFree == (1 << width) && width < maxCodeBits) ++width;
    }
    previous = *code;
  }
}

}  // namespace vimbel
