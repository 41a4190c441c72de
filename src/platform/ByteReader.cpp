/*
 * Reads integers and byte runs from a span, each read first checking remaining() so a short read
 * yields nothing.
 */
#include "platform/ByteReader.h"

namespace vimbel {

std::optional<std::uint8_t> ByteReader::u8() {
  if (atEnd()) return std::nullopt;
  return data_[position_++];
}

std::optional<std::uint16_t> ByteReader::u16le() {
  const auto raw = bytes(2);
  if (!raw) return std::nullopt;
  // Little-endian: bytes 0x34 0x12 give 0x1234, where u16be reads the same bytes as 0x3412.
  return static_cast<std::uint16_t>((*raw)[0] | ((*raw)[1] << 8));
}

std::optional<std::uint16_t> ByteReader::u16be() {
  const auto raw = bytes(2);
  if (!raw) return std::nullopt;
  return static_cast<std::uint16_t>(((*raw)[0] << 8) | (*raw)[1]);
}

std::optional<std::uint32_t> ByteReader::u32le() {
  const auto raw = bytes(4);
  if (!raw) return std::nullopt;
  return static_cast<std::uint32_t>((*raw)[0]) | (static_cast<std::uint32_t>((*raw)[1]) << 8) |
         (static_cast<std::uint32_t>((*raw)[2]) << 16) | (static_cast<std::uint32_t>((*raw)[3]) << 24);
}

std::optional<std::span<const std::uint8_t>> ByteReader::bytes(std::size_t count) {
  // count is compared with what remains before any addition, so a huge count cannot wrap
  // position_.
  if (count > remaining()) return std::nullopt;
  const auto result = data_.subspan(position_, count);
  position_ += count;
  return result;
}

bool ByteReader::skip(std::uint64_t count) {
  if (count > remaining()) {
    // Unlike bytes(), a short skip still moves to the end, so later reads fail too.
    position_ = data_.size();
    return false;
  }
  position_ += static_cast<std::size_t>(count);
  return true;
}

}  // namespace vimbel
