#pragma once
// The clip-art file (.zua): a flat run of records without a header, each a
// 32-bit little-endian tag and a value whose layout the tag fixes. Parsing
// only splits the bytes into records; readClipArt gives them their meaning.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vimbel {

// The tags of the records.
namespace ClipArtTag {
inline constexpr int name = 9000;
inline constexpr int text = 9010;
inline constexpr int pointSize = 9011;
inline constexpr int fontName = 9012;
inline constexpr int ignoredPair = 9013;
inline constexpr int fillRed = 9020;
inline constexpr int fillGreen = 9021;
inline constexpr int fillBlue = 9022;
inline constexpr int fillOpacity = 9023;
inline constexpr int lineRed = 9030;
inline constexpr int lineGreen = 9031;
inline constexpr int lineBlue = 9032;
inline constexpr int lineOpacity = 9033;
inline constexpr int lineWidth = 9040;
inline constexpr int charSet = 9050;
inline constexpr int bold = 9060;
inline constexpr int italic = 9061;
inline constexpr int underline = 9062;
inline constexpr int setOrigin = 9070;
inline constexpr int shiftOrigin = 9071;
inline constexpr int startFill = 9072;
inline constexpr int moveTo = 9073;
inline constexpr int lineTo = 9074;
inline constexpr int curveTo = 9075;
inline constexpr int lineToIfMoved = 9076;
inline constexpr int end = 9077;
}  // namespace ClipArtTag

struct ClipArtRecord {
  int tag = 0;
  std::string text;              // text records
  std::array<int, 4> values{};   // integer records, in file order
  bool operator==(const ClipArtRecord&) const = default;
};

struct ClipArtFile {
  std::string name;
  std::vector<ClipArtRecord> records;  // every known record after the name, in order
  bool ended = false;                  // the drawing ended with its end record
};

// The records of a clip-art file, up to its end record or the end of the data
// (a record cut short by the end of the data ends the reading too). Unknown
// tags are skipped, four bytes each. None when no name record came before the
// reading stopped: such a file is not clip art.
std::optional<ClipArtFile> parseClipArt(std::string_view bytes);

}  // namespace vimbel
