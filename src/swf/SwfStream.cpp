/*
 * Bit fields build up in a 64-bit word and reach bytes_ whole bytes at a time, while byte writes
 * on a byte boundary go straight to bytes_. Splices record positions in bytes_ at which external
 * blocks are interleaved, and both size() and tag lengths add those blocks' lengths. beginTag
 * reserves a 6-byte long header and endTag fills it in, shrinking it to 2 bytes for short bodies
 * and shifting the splice positions that follow. appendStream and writeToFile walk the splices in
 * order, emitting each run of committed bytes before the block at its end.
 */
#include "swf/SwfStream.h"

#include <cstring>

namespace vimbel {

namespace {
// A body of 0..62 bytes fits the 6-bit length of a short header; the value 63 there marks a long
// header with a 32-bit length.
constexpr std::size_t shortTagLimit = 62;
constexpr std::uint32_t longTagMarker = 63;
constexpr std::size_t shortHeaderBytes = 2;
constexpr std::size_t longHeaderBytes = 6;

void putU16(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

void putU32(std::uint8_t* at, std::uint32_t value) {
  putU16(at, value);
  putU16(at + 2, value >> 16);
}
}  // namespace

void SwfStream::commitWholeBytes() {
  while (pendingCount_ >= 8) {
    pendingCount_ -= 8;
    // Takes the oldest 8 bits: with 11 pending bits, the count drops to 3 and the byte is the word
    // shifted right by 3.
    commit(static_cast<std::uint8_t>(pendingBits_ >> pendingCount_));
  }
  // Keeps only the uncommitted low bits, as the header's invariant requires.
  pendingBits_ &= (std::uint64_t{1} << pendingCount_) - 1;
}

void SwfStream::alignToByte() {
  if (aligned()) return;
  commitWholeBytes();
  if (aligned()) return;
  // Left-justifies the remaining bits and pads them with zeros: 3 pending bits 101 become
  // 10100000.
  commit(static_cast<std::uint8_t>(pendingBits_ << (8 - pendingCount_)));
  pendingBits_ = 0;
  pendingCount_ = 0;
}

void SwfStream::writeU8(std::uint32_t value) {
  // Off a byte boundary the byte goes through the bit path, so it lands after the pending bits.
  if (aligned()) commit(static_cast<std::uint8_t>(value));
  else writeBits(value & 0xFF, 8);
}

void SwfStream::writeU16(std::uint32_t value) {
  writeU8(value);
  writeU8(value >> 8);
}

void SwfStream::writeU32(std::uint32_t value) {
  writeU16(value);
  writeU16(value >> 16);
}

void SwfStream::writeString(std::string_view text) {
  if (aligned()) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  } else {
    for (char c : text) writeU8(static_cast<std::uint8_t>(c));
  }
  writeU8(0);
}

void SwfStream::spliceBlock(std::span<const std::uint8_t> block) {
  // Whole pending bytes go to bytes_ first so the block's position lies after them.
  commitWholeBytes();
  splices_.push_back({bytes_.size(), block});
  splicedLength_ += block.size();
}

std::size_t SwfStream::size() const { return committedCount() + splicedLength_; }

void SwfStream::appendBytes(const std::uint8_t* data, std::size_t count) {
  if (aligned()) {
    bytes_.insert(bytes_.end(), data, data + count);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) writeU8(data[i]);
}

void SwfStream::appendStream(SwfStream& other) {
  other.commitWholeBytes();
  std::size_t copied = 0;
  for (const Splice& splice : other.splices_) {
    // Copies the other stream run by run, re-splicing each block at the matching point in this
    // stream.
    appendBytes(other.bytes_.data() + copied, splice.position - copied);
    copied = splice.position;
    spliceBlock(splice.block);
  }
  appendBytes(other.bytes_.data() + copied, other.bytes_.size() - copied);
  other.splices_.clear();
  other.splicedLength_ = 0;
}

void SwfStream::writeTag(int code, SwfStream& body) {
  const std::size_t start = beginTag();
  appendStream(body);
  endTag(code, start);
}

std::size_t SwfStream::beginTag() {
  alignToByte();
  const std::size_t start = bytes_.size();
  // Room for the long header; the body is written after it.
  bytes_.resize(start + longHeaderBytes);
  return start;
}

void SwfStream::endTag(int code, std::size_t start) {
  alignToByte();
  std::size_t spliced = 0;
  // Splices are kept in position order, so walking back from the newest one until a splice lies at
  // or before start sums the blocks inside this body.
  for (auto splice = splices_.rbegin(); splice != splices_.rend() && splice->position > start; ++splice)
    spliced += splice->block.size();
  const std::size_t bodyStart = start + longHeaderBytes;
  const std::size_t length = bytes_.size() - bodyStart + spliced;
  std::uint8_t* header = bytes_.data() + start;
  // A body of 40 bytes takes the short form, code * 64 + 40; the same body with a 1000-byte splice
  // takes the long form with length 1040.
  if (length > shortTagLimit) {
    putU16(header, static_cast<std::uint32_t>(code) * 64 + longTagMarker);
    putU32(header + shortHeaderBytes, static_cast<std::uint32_t>(length));
    return;
  }
  // The short form: the body moves up into the room the long form needed.
  constexpr std::size_t saved = longHeaderBytes - shortHeaderBytes;
  putU16(header, static_cast<std::uint32_t>(code) * 64 + static_cast<std::uint32_t>(length));
  // Only committed bytes move; splice positions inside the body then shift down by 4 to stay with
  // them.
  std::memmove(header + shortHeaderBytes, header + longHeaderBytes, bytes_.size() - bodyStart);
  bytes_.resize(bytes_.size() - saved);
  for (auto splice = splices_.rbegin(); splice != splices_.rend() && splice->position > start; ++splice)
    splice->position -= saved;
}

bool SwfStream::writeToFile(std::ostream& out) {
  commitWholeBytes();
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
  // The splices are consumed, but bytes_ is kept, so size() then counts only the committed bytes.
  splices_.clear();
  splicedLength_ = 0;
  return static_cast<bool>(out);
}

}  // namespace vimbel
