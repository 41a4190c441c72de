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

namespace clipart {
constexpr int kName = 9000;
constexpr int kText = 9010;
constexpr int kPointSize = 9011;
constexpr int kFontName = 9012;
constexpr int kIgnoredPair = 9013;
constexpr int kFillRed = 9020;
constexpr int kFillGreen = 9021;
constexpr int kFillBlue = 9022;
constexpr int kFillOpacity = 9023;
constexpr int kLineRed = 9030;
constexpr int kLineGreen = 9031;
constexpr int kLineBlue = 9032;
constexpr int kLineOpacity = 9033;
constexpr int kLineWidth = 9040;
constexpr int kCharSet = 9050;
constexpr int kBold = 9060;
constexpr int kItalic = 9061;
constexpr int kUnderline = 9062;
constexpr int kSetOrigin = 9070;
constexpr int kShiftOrigin = 9071;
constexpr int kStartFill = 9072;
constexpr int kMoveTo = 9073;
constexpr int kLineTo = 9074;
constexpr int kCurveTo = 9075;
constexpr int kLineToIfMoved = 9076;
constexpr int kEnd = 9077;
}  // namespace clipart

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
