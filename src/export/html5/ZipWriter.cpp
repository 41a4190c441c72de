/*
 * Builds a ZIP archive in memory. add computes each entry's CRC-32, deflates it, and appends its
 * local header, name and data to body_, recording an Entry with the header's offset. finish copies
 * body_ and appends a central directory built from those entries, then the end record pointing
 * back at that directory. Sizes and offsets are written as 32 bits and entry counts as 16 bits.
 * finish is const, so it can be called again and gives the same bytes.
 */
#include "export/html5/ZipWriter.h"

#include <zlib.h>

namespace vimbel::exporting {
namespace {

// The ZIP compression method codes: 0 keeps the bytes as they are, 8 means deflate.
constexpr std::uint16_t methodStored = 0;
constexpr std::uint16_t methodDeflated = 8;
// Format version 2.0, written as major times ten plus minor.
constexpr std::uint16_t versionNeeded = 20;
// 1 January 1980, 00:00, the earliest date the format holds.
constexpr std::uint16_t dosTime = 0;
// The DOS date packs the day into bits 0-4, the month into bits 5-8 and the years since 1980 above
// them. Day 1, month 1 and year 0 give 33, which is 1 January 1980.
constexpr std::uint16_t dosDate = (1 << 5) | 1;

// Little-endian, low byte first; bits above 16 are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  put16(out, value & 0xFFFF);
  put16(out, value >> 16);
}

// Raw deflate (no zlib header), as ZIP entries hold it; empty when it fails.
std::vector<std::uint8_t> deflateRaw(const std::vector<std::uint8_t>& data) {
  z_stream stream{};
  // A negative window size makes zlib write raw deflate with no header or trailer.
  // Z_BEST_COMPRESSION is chosen at memory level 9.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  // deflateBound sizes the buffer so that one Z_FINISH call can always hold the whole output.
  std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // Z_STREAM_END means all input was compressed; any other status gives the empty vector, which
  // add treats as "store".
  return status == Z_STREAM_END ? out : std::vector<std::uint8_t>{};
}

}  // namespace

// The fields the local header and the central directory share, from the flags
// to the extra field's length.
void ZipWriter::putEntryFields(std::vector<std::uint8_t>& out, const Entry& entry) {
  // With no flags there is no trailing data descriptor, so the CRC and both sizes must be known
  // before the header; add computes them first.
  put16(out, 0);  // flags
  put16(out, entry.method);
  put16(out, dosTime);
  put16(out, dosDate);
  put32(out, entry.crc);
  put32(out, entry.storedSize);
  put32(out, entry.size);
  put16(out, static_cast<std::uint32_t>(entry.name.size()));
  put16(out, 0);  // extra field
}

void ZipWriter::add(const std::string& name, const std::vector<std::uint8_t>& data) {
  Entry entry;
  entry.name = name;
  // crc32(0, nullptr, 0) gives zlib's starting CRC value.
  entry.crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), data.data(), static_cast<uInt>(data.size())));
  entry.size = static_cast<std::uint32_t>(data.size());
  // The local header's offset is the body's length before this entry is appended.
  entry.offset = static_cast<std::uint32_t>(body_.size());
  std::vector<std::uint8_t> deflated = deflateRaw(data);
  // Deflated only when strictly smaller. For empty data any deflate output is longer than zero
  // bytes, so empty entries are stored.
  const bool deflate = !deflated.empty() && deflated.size() < data.size();
  const std::vector<std::uint8_t>& stored = deflate ? deflated : data;
  entry.method = deflate ? methodDeflated : methodStored;
  entry.storedSize = static_cast<std::uint32_t>(stored.size());

  put32(body_, 0x04034b50);
  put16(body_, versionNeeded);
  putEntryFields(body_, entry);
  body_.insert(body_.end(), name.begin(), name.end());
  body_.insert(body_.end(), stored.begin(), stored.end());
  entries_.push_back(std::move(entry));
}

std::vector<std::uint8_t> ZipWriter::finish() const {
  std::vector<std::uint8_t> out = body_;
  const auto directoryOffset = static_cast<std::uint32_t>(out.size());
  for (const Entry& entry : entries_) {
    put32(out, 0x02014b50);
    // The high byte 0 marks MS-DOS attributes and the low byte 20 marks format 2.0.
    put16(out, versionNeeded);  // made by: MS-DOS attributes, format 2.0
    put16(out, versionNeeded);
    putEntryFields(out, entry);
    put16(out, 0);  // comment
    put16(out, 0);  // disk
    put16(out, 0);  // internal attributes
    put32(out, 0);  // external attributes
    put32(out, entry.offset);
    out.insert(out.end(), entry.name.begin(), entry.name.end());
  }
  // The directory's length is measured from where it began in out.
  const auto directorySize = static_cast<std::uint32_t>(out.size()) - directoryOffset;
  put32(out, 0x06054b50);
  // This disk's number and the directory's starting disk, both 0 for a single-disk archive.
  put16(out, 0);
  put16(out, 0);
  // Entries on this disk and entries in total, the same count in a one-disk archive.
  put16(out, static_cast<std::uint32_t>(entries_.size()));
  put16(out, static_cast<std::uint32_t>(entries_.size()));
  put32(out, directorySize);
  put32(out, directoryOffset);
  put16(out, 0);  // comment
  return out;
}

}  // namespace vimbel::exporting
