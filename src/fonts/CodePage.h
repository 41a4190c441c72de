#pragma once
// Model texts are bytes; the character set of a font request chooses the code
// page through which each byte becomes a Unicode code point.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vimbel {

// The Windows character set numbers a font request can name.
namespace charset {
constexpr std::uint8_t ansi = 0;
constexpr std::uint8_t defaultSet = 1;
constexpr std::uint8_t symbol = 2;
constexpr std::uint8_t mac = 77;
constexpr std::uint8_t shiftJis = 128;
constexpr std::uint8_t hangul = 129;
constexpr std::uint8_t johab = 130;
constexpr std::uint8_t gb2312 = 134;
constexpr std::uint8_t chineseBig5 = 136;
constexpr std::uint8_t greek = 161;
constexpr std::uint8_t turkish = 162;
constexpr std::uint8_t vietnamese = 163;
constexpr std::uint8_t hebrew = 177;
constexpr std::uint8_t arabic = 178;
constexpr std::uint8_t baltic = 186;
constexpr std::uint8_t russian = 204;
constexpr std::uint8_t thai = 222;
constexpr std::uint8_t eastEurope = 238;
constexpr std::uint8_t oem = 255;
}  // namespace charset

// The code page of a character set as the C library's iconv names it
// ("CP1252" for the Western set 0, and for any set it does not know).
// The symbol set has none: its bytes address symbol fonts directly.
std::optional<std::string> codePageName(std::uint8_t charSet);

// Code point of each byte in the character set's code page; none where the
// code page leaves a byte undefined or it only leads a multi-byte sequence.
using ByteMap = std::array<std::optional<char32_t>, 256>;
const ByteMap& byteMapFor(std::uint8_t charSet);

}  // namespace vimbel
