/*
 * Reads the browser choice out of the text of tavro.ini, and writes the default text into a
 * settings file that cannot be read.
 */
#include "app/SettingsFile.h"

#include <fstream>
#include <iterator>
#include <string>

namespace vimbel {

namespace {

// Each read takes the rest of a line but never more than this.
constexpr std::size_t pieceLength = 127;

// A piece without BROWSER keeps the choice so far, so the last piece naming BROWSER decides.
int choiceOfPiece(std::string_view piece, int choice) {
  if (piece.find("BROWSER") == std::string_view::npos) return choice;
  return piece.find("Netscape") != std::string_view::npos ? 0 : 1;
}

}  // namespace

int browserChoiceFromText(std::string_view text, int choice) {
  while (!text.empty()) {
    const std::size_t lineEnd = text.find('\n');
    // The piece takes in the line end, so the next piece starts on the following line.
    const std::size_t lineLength = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
    // A 300-character line is checked as pieces of 127, 127 and 46 characters, each on its own, so
    // BROWSER and Netscape split across two pieces do not match together.
    const std::size_t length = std::min(lineLength, pieceLength);
    choice = choiceOfPiece(text.substr(0, length), choice);
    text.remove_prefix(length);
  }
  return choice;
}

int loadBrowserChoice(const std::filesystem::path& settingsFile) {
  std::ifstream in(settingsFile, std::ios::binary);
  if (in) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return browserChoiceFromText(text, 0);
  }
  // The file is created fresh, or cut to empty, before the default is written.
  std::ofstream out(settingsFile, std::ios::binary | std::ios::trunc);
  out << defaultSettingsText;
  return 0;
}

}  // namespace vimbel
