/*
 * Checks that byteMapFor gives each character set a table from bytes to Unicode characters, with
 * no character where the set defines none. It also checks that codePageName names a set's code
 * page.
 */
#include <gtest/gtest.h>

#include "fonts/CodePage.h"

namespace vimbel {
namespace {

struct ByteCase {
  std::uint8_t charSet;
  std::uint8_t byte;
  std::optional<char32_t> expected;
};

TEST(CodePage, BytesBecomeTheirCodePagesCharacters) {
  const ByteCase cases[] = {
      {charset::ansi, 'A', U'A'},
      {charset::ansi, 0xE9, U'\u00E9'},   // é
      {charset::ansi, 0x80, U'\u20AC'},   // euro sign
      {charset::ansi, 0x81, std::nullopt},  // undefined in Windows-1252
      {charset::ansi, 13, U'\r'},
      {charset::defaultSet, 0xE9, U'\u00E9'},
      {99, 0xE9, U'\u00E9'},  // unknown sets read as Western
      {charset::russian, 0xC0, U'\u0410'},
      {charset::greek, 0xE1, U'\u03B1'},
      {charset::eastEurope, 0xB9, U'\u0105'},
      {charset::mac, 0x8E, U'\u00E9'},
      {charset::oem, 0x82, U'\u00E9'},
      {charset::shiftJis, 0x41, U'A'},
      {charset::shiftJis, 0xB1, U'\uFF71'},  // half-width katakana
      {charset::shiftJis, 0x82, std::nullopt},  // lead byte only
      {charset::vietnamese, 0x41, U'A'},
      {charset::symbol, 0xE9, U'\u00E9'},
  };
  for (const auto& c : cases) {
    // Each set yields one table indexed by byte. An empty entry marks a byte with no character of
    // its own, such as a Shift JIS lead byte that needs a second byte.
    EXPECT_EQ(byteMapFor(c.charSet)[c.byte], c.expected)
        << "charset " << int(c.charSet) << " byte " << int(c.byte);
  }
}

TEST(CodePage, SymbolSetHasNoCodePage) {
  // The symbol set has no name even though its bytes map like the Western set's.
  EXPECT_FALSE(codePageName(charset::symbol));
  EXPECT_EQ(codePageName(charset::ansi), "CP1252");
}

}  // namespace
}  // namespace vimbel
