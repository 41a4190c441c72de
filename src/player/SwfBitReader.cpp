/*
 * Reads SWF data from a borrowed byte span. The byte reads (u8, u16, u32, bytes, string) first
 * call align(), which drops any bits left over from a bit-field read. ubits pulls one fresh byte
 * at a time into bitBuffer_ and reads it from the high bit down. Any read past the end sets
 * failed_ and returns zero or empty, and ok() reports this afterwards.
 */
#include "player/SwfBitReader.h"

namespace vimbel::player {

std::uint8_t SwfBitReader::u8() {
  align();
  if (atEnd()) {
    failed_ = true;
    return 0;
  }
  return data_[position_++];
}

std::uint16_t SwfBitReader::u16() {
  // The low byte is read in its own statement so it is sure to be read before the high byte; the
  // two reads in one expression would have no fixed order.
  const std::uint16_t low = u8();
  return static_cast<std::uint16_t>(low | (u8() << 8));
}

std::uint32_t SwfBitReader::u32() {
  const std::uint32_t low = u16();
  return low | (static_cast<std::uint32_t>(u16()) << 16);
}

std::span<const std::uint8_t> SwfBitReader::bytes(std::size_t n) {
  align();
  if (n > remaining()) {
    failed_ = true;
    // Moving to the end makes atEnd() true, so callers that loop until the end stop after a failed
    // read.
    position_ = data_.size();
    return {};
  }
  const auto result = data_.subspan(position_, n);
  position_ += n;
  return result;
}

std::span<const std::uint8_t> SwfBitReader::rest() { return bytes(remaining()); }

std::string SwfBitReader::string() {
  align();
  std::string text;
  while (!atEnd()) {
    const char c = static_cast<char>(data_[position_++]);
    if (c == '\0') return text;
    text += c;
  }
  failed_ = true;
  return text;
}

std::uint32_t SwfBitReader::ubits(int n) {
  std::uint32_t value = 0;
  for (int i = 0; i < n; ++i) {
    if (bitCount_ == 0) {
      if (atEnd()) {
        failed_ = true;
        // A value cut short is returned as 0, not as the bits read so far.
        return 0;
      }
      bitBuffer_ = data_[position_++];
      bitCount_ = 8;
    }
    --bitCount_;
    value = (value << 1) | ((bitBuffer_ >> bitCount_) & 1u);
  }
  return value;
}

std::int32_t SwfBitReader::sbits(int n) {
  if (n <= 0) return 0;
  const std::uint32_t raw = ubits(n);
  if (n >= 32) return static_cast<std::int32_t>(raw);
  const std::uint32_t sign = 1u << (n - 1);
  // This sign-extends the n-bit value: for n=3 and raw 0b101, (5^4)-4 = -3, while raw 0b011 gives
  // (3^4)-4 = 3.
  return static_cast<std::int32_t>((raw ^ sign) - sign);
}

}  // namespace vimbel::player
