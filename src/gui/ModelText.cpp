/*
 * Converts model byte strings to Qt text and back through the table byteMapFor gives for a
 * character-set number. CR LF becomes a line feed on the way in and goes back to CR LF on the way
 * out.
 */
#include "gui/ModelText.h"

#include <QList>
#include <charconv>

#include "fonts/CodePage.h"

namespace vimbel::gui {

QString textFromModel(const std::string& bytes, std::uint8_t charSet) {
  const ByteMap& map = byteMapFor(charSet);
  QString text;
  for (std::size_t index = 0; index < bytes.size(); ++index) {
    const auto byte = static_cast<unsigned char>(bytes[index]);
    // The CR of a CR LF pair is skipped, so the pair becomes one line feed. A lone CR is kept.
    if (byte == '\r' && index + 1 < bytes.size() && bytes[index + 1] == '\n') continue;
    // A byte with no entry in the map shows as the code point of the same number, for example 0xE9
    // becomes U+00E9.
    const char32_t codePoint = map[byte].value_or(byte);
    text += QString::fromUcs4(&codePoint, 1);
  }
  return text;
}

std::string textToModel(const QString& text, std::uint8_t charSet) {
  const ByteMap& map = byteMapFor(charSet);
  std::string bytes;
  for (const char32_t codePoint : text.toUcs4()) {
    if (codePoint == '\n') {
      bytes += "\r\n";
      continue;
    }
    char byte = '?';
    // Searches all 256 entries for each character, and the lowest matching byte wins. With no
    // match the byte stays '?'.
    for (int candidate = 0; candidate < 256; ++candidate) {
      if (map[candidate] == codePoint) {
        byte = static_cast<char>(candidate);
        break;
      }
    }
    bytes += byte;
  }
  return bytes;
}

std::uint8_t charSetOfField(const std::string& decimal) {
  int value = 0;
  const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  // "12" gives 12. An empty string, " 12", "12x", "-1" and "300" all give 0.
  if (error != std::errc() || end != decimal.data() + decimal.size() || value < 0 || value > 255) return 0;
  return static_cast<std::uint8_t>(value);
}

}  // namespace vimbel::gui
