#pragma once
// A bounded reader over the bytes of an SWF file or of one tag body: little-endian
// integers, zero-terminated strings and the bit fields of SWF records. Reading
// past the end never touches memory outside the span: it marks the reader as
// failed and yields zeros, so parsers check ok() once per record.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace vimbel::player {

class SwfBitReader {
 public:
  explicit SwfBitReader(std::span<const std::uint8_t> data) : data_(data) {}

  bool ok() const { return !failed_; }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return data_.size() - position_; }
  bool atEnd() const { return position_ >= data_.size(); }

  // Byte-sized reads start at the next whole byte (pending bits are dropped).
  std::uint8_t u8();
  std::uint16_t u16();
  std::uint32_t u32();
  // The next n bytes, or an empty span (and failure) when fewer are left.
  std::span<const std::uint8_t> bytes(std::size_t n);
  // The rest of the data.
  std::span<const std::uint8_t> rest();
  void skip(std::size_t n) { bytes(n); }
  // A zero-terminated string; failure when the terminator is missing.
  std::string string();

  // Bit fields, most significant bit first; n from 0 to 32.
  std::uint32_t ubits(int n);
  std::int32_t sbits(int n);
  void align() { bitCount_ = 0; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  std::uint8_t bitBuffer_ = 0;
  int bitCount_ = 0;  // unread bits left in bitBuffer_
  bool failed_ = false;
};

}  // namespace vimbel::player
