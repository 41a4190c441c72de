/*
 * Makes the page builder's project text from its template. The template is cut into pieces that
 * end after a newline or at 511 characters, whichever comes first. A piece containing one of six
 * default lines is replaced whole by a line built from the settings, plus a newline. Every other
 * piece is copied unchanged. writePageBuilderFile reads the template from the install directory's
 * bin folder and reports whether that read or the output write failed.
 */
#include "preview/PageBuilderFile.h"

#include <array>
#include <functional>
#include <string_view>

#include "platform/PathText.h"
#include "preview/TextFile.h"

namespace vimbel {

namespace {

// The page builder reads its project lines in pieces of at most this many
// characters; a longer line is matched piece by piece.
constexpr std::size_t maxPieceLength = 511;

// Backslashes and the platform separator are doubled so that they survive inside the template's
// quoted string. With a '/' separator, "/home/a" becomes "//home//a".
std::string doubledSeparators(const std::string& folder) {
  std::string result;
  for (char c : folder) {
    result += c;
    if (c == '\\' || c == pathSeparator) result += c;
  }
  return result;
}

std::string flagText(int flag) { return flag == 1 ? "\"true\";" : "\"false\";"; }

struct KeyLine {
  std::string_view key;
  std::function<std::string(const PublishSettings&)> line;
};

// Built once on first use. Keys are tried in order and the first match wins, which matters only
// when a piece holds two keys.
const std::array<KeyLine, 6>& keyLines() {
  static const std::array<KeyLine, 6> lines = {{
      {"var swf_file=\"preview1.swf\";",
       [](const PublishSettings& s) { return "var swf_file=\"" + s.publishName + ".swf\";"; }},
      {"var swf_path=\"C:\\\\Program Files\\\\Tavro\\\\\";",
       [](const PublishSettings& s) {
         // The folder also gets a trailing separator, doubled in the same way.
         return "var swf_path=\"" + doubledSeparators(s.publishFolder) +
                doubledSeparators(std::string(1, pathSeparator)) + "\";";
       }},
      {"var swfheight=60;",
       [](const PublishSettings& s) { return "var swfheight=" + std::to_string(s.htmlHeight) + ";"; }},
      {"var swfwidth=468;",
       [](const PublishSettings& s) { return "var swfwidth=" + std::to_string(s.htmlWidth) + ";"; }},
      {"current[\"swfloop\"]=\"true\";",
       [](const PublishSettings& s) { return "current[\"swfloop\"]=" + flagText(s.htmlLoop); }},
      {"current[\"swfmenu\"]=\"true\";",
       [](const PublishSettings& s) { return "current[\"swfmenu\"]=" + flagText(s.htmlMenu); }},
  }};
  return lines;
}

std::string replacedPiece(std::string_view piece, const PublishSettings& settings) {
  for (const KeyLine& keyLine : keyLines())
    if (piece.find(keyLine.key) != std::string_view::npos) return keyLine.line(settings) + "\n";
  return std::string(piece);
}

}  // namespace

std::string pageBuilderText(const std::string& templateText, const PublishSettings& settings) {
  std::string result;
  std::string_view rest = templateText;
  while (!rest.empty()) {
    const std::size_t lineEnd = rest.find('\n');
    // For example, a 600-character line with its newline becomes a 511-character piece and then an
    // 89-character piece, and each piece is matched on its own.
    const std::size_t length =
        std::min(lineEnd == std::string_view::npos ? rest.size() : lineEnd + 1, maxPieceLength);
    result += replacedPiece(rest.substr(0, length), settings);
    rest.remove_prefix(length);
  }
  return result;
}

std::string pageBuilderTemplatePath(const std::string& installDirectory) {
  return joinPath(joinPath(installDirectory, "bin"), "pageloom.plao");
}

PageBuilderResult writePageBuilderFile(const PublishSettings& settings,
                                       const std::string& installDirectory,
                                       const std::string& outputPath) {
  const auto templateText = readTextFile(pageBuilderTemplatePath(installDirectory));
  // Nothing is written when the template cannot be read.
  if (!templateText) return PageBuilderResult::TemplateUnreadable;
  return writeTextFile(outputPath, pageBuilderText(*templateText, settings))
             ? PageBuilderResult::Written
             : PageBuilderResult::WriteFailed;
}

}  // namespace vimbel
