#pragma once
// Bounds-checked reading of an untrusted file held in memory: every read
// either succeeds or reports the end of the data, never reads past it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vimbel {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}
  explicit ByteReader(std::string_view data)
      : data_(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()) {}

  std::optional<std::uint8_t> u8();
  std::optional<std::uint16_t> u16le();
  std::optional<std::uint16_t> u16be();
  std::optional<std::uint32_t> u32le();
  // The next `count` bytes, or nothing (and no move) when fewer remain.
  std::optional<std::span<const std::uint8_t>> bytes(std::size_t count);
  // Skips `count` bytes; false (at the end) when fewer remain.
  bool skip(std::uint64_t count);

  bool atEnd() const { return position_ >= data_.size(); }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return data_.size() - position_; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
};

// The bytes of a file read whole (readFileBytes), as a reader takes them.
inline std::span<const std::uint8_t> asBytes(std::string_view data) {
  return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

}  // namespace vimbel
