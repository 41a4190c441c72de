#include "swf/SwfStream.h"

namespace vimbel {

namespace {
constexpr std::size_t kInitialCapacity = 1024;
constexpr int kShortTagLimit = 62;
constexpr int kLongTagMarker = 63;
}  // namespace

SwfStream::SwfStream() { bytes_.reserve(kInitialCapacity); }

void SwfStream::commit(std::uint8_t byte) { bytes_.push_back(byte); }

void SwfStream::writeBits(std::uint32_t value, int n) {
  if (n <= 0) return;
  if (n > 32) n = 32;
  // The field left-aligned in a 32-bit word; its top bits are taken first.
  std::uint32_t field = n >= 32 ? value : value << (32 - n);
  while (n > 0) {
    const int take = n < freeBits_ ? n : freeBits_;
    pendingByte_ |= static_cast<std::uint8_t>((field >> (32 - take)) << (freeBits_ - take));
    field <<= take;
    n -= take;
    freeBits_ -= take;
    if (freeBits_ == 0) {
      commit(pendingByte_);
      pendingByte_ = 0;
      freeBits_ = 8;
    }
  }
}

void SwfStream::alignToByte() {
  if (freeBits_ == 8) return;
  commit(pendingByte_);
  pendingByte_ = 0;
  freeBits_ = 8;
}

void SwfStream::writeU8(std::uint32_t value) { writeBits(value & 0xFF, 8); }

void SwfStream::writeU16(std::uint32_t value) {
  writeU8(value);
  writeU8(value >> 8);
}

void SwfStream::writeU32(std::uint32_t value) {
  writeU16(value);
  writeU16(value >> 16);
}

void SwfStream::writeString(std::string_view text) {
  for (char c : text) writeU8(static_cast<std::uint8_t>(c));
  writeU8(0);
}

void SwfStream::spliceBlock(std::span<const std::uint8_t> block) {
  splices_.push_back({bytes_.size(), block});
  splicedLength_ += block.size();
}

std::size_t SwfStream::size() const { return bytes_.size() + splicedLength_; }

void SwfStream::appendBytes(const std::uint8_t* data, std::size_t count) {
  if (freeBits_ == 8) {
    bytes_.insert(bytes_.end(), data, data + count);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) writeU8(data[i]);
}

void SwfStream::appendStream(SwfStream& other) {
  std::size_t copied = 0;
  for (const Splice& splice : other.splices_) {
    appendBytes(other.bytes_.data() + copied, splice.position - copied);
    copied = splice.position;
    spliceBlock(splice.block);
  }
  appendBytes(other.bytes_.data() + copied, other.bytes_.size() - copied);
  other.splices_.clear();
  other.splicedLength_ = 0;
}

void SwfStream::writeTag(int code, SwfStream& body) {
  const std::size_t length = body.size();
  if (length <= kShortTagLimit) {
    writeU16(static_cast<std::uint32_t>(code * 64) + static_cast<std::uint32_t>(length));
  } else {
    writeU16(static_cast<std::uint32_t>(code * 64 + kLongTagMarker));
    writeU32(static_cast<std::uint32_t>(length));
  }
  appendStream(body);
}

bool SwfStream::writeToFile(std::ostream& out) {
  std::size_t written = 0;
  auto put = [&out](const std::uint8_t* data, std::size_t count) {
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(count));
  };
  for (const Splice& splice : splices_) {
    put(bytes_.data() + written, splice.position - written);
    written = splice.position;
    put(splice.block.data(), splice.block.size());
  }
  put(bytes_.data() + written, bytes_.size() - written);
  splices_.clear();
  splicedLength_ = 0;
  return static_cast<bool>(out);
}

}  // namespace vimbel
