#pragma once
// The in-memory output of the SWF writer: bit fields and little-endian
// integers go into committed bytes; large blocks (JPEG files, compressed
// pixels, sound data) are only referenced and are interleaved with the
// committed bytes when the stream is written out, so they are never copied.
// Tag records are written in place: the header is filled in once the body's
// length is known, so no tag needs a buffer of its own.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace vimbel {

class SwfStream {
 public:
  // Writes the low n bits of value (n = 0..32), most significant first.
  // Negative values are written as their two's complement low bits. Inline:
  // records are written one small field at a time.
  void writeBits(std::uint32_t value, int n) {
    if (n <= 0) return;
    if (n > 32) n = 32;
    // At most 31 pending bits and 32 new ones: the word never overflows.
    // Bytes are committed four or more at a time, not one per field.
    pendingBits_ = (pendingBits_ << n) | (value & (~std::uint64_t{0} >> (64 - n)));
    pendingCount_ += n;
    if (pendingCount_ >= 32) commitWholeBytes();
  }
  // Pads a pending partial byte with zero bits and commits it.
  void alignToByte();
  void writeU8(std::uint32_t value);
  void writeU16(std::uint32_t value);
  void writeU32(std::uint32_t value);
  // The characters as bytes, then a zero byte.
  void writeString(std::string_view text);

  // References an external block, emitted at the current committed position.
  // The block must stay alive until the stream has been written out.
  void spliceBlock(std::span<const std::uint8_t> block);

  // Committed bytes plus spliced blocks; a pending partial byte does not count.
  std::size_t size() const;
  std::size_t committedCount() const { return bytes_.size() + static_cast<std::size_t>(pendingCount_ / 8); }
  const std::vector<std::uint8_t>& committedBytes() {
    commitWholeBytes();
    return bytes_;
  }

  // Appends the other stream's committed bytes and carries its splices over
  // (consuming them); its pending bits are not copied.
  void appendStream(SwfStream& other);
  // Tag record header for (code, length of body), then the body itself.
  void writeTag(int code, SwfStream& body);
  // A tag record whose body is written straight into this stream: beginTag
  // aligns, leaves room for the header and returns where the record starts;
  // endTag aligns the body's last bits and fills in the header of tag `code`,
  // in its short form when the body is short.
  std::size_t beginTag();
  void endTag(int code, std::size_t start);
  // Committed bytes interleaved with the spliced blocks; consumes the splices.
  // Returns false when the output failed.
  [[nodiscard]] bool writeToFile(std::ostream& out);

 private:
  struct Splice {
    std::size_t position;
    std::span<const std::uint8_t> block;
  };

  void commit(std::uint8_t byte) { bytes_.push_back(byte); }
  bool aligned() const { return pendingCount_ == 0; }
  // Commits the whole bytes among the pending bits; fewer than 8 stay.
  void commitWholeBytes();
  void appendBytes(const std::uint8_t* data, std::size_t count);

  std::vector<std::uint8_t> bytes_;
  // Bits not yet committed: the low pendingCount_ (0..31) bits of
  // pendingBits_, the oldest first. Whole bytes among them count as committed.
  std::uint64_t pendingBits_ = 0;
  int pendingCount_ = 0;
  std::deque<Splice> splices_;
  std::size_t splicedLength_ = 0;
};

}  // namespace vimbel
