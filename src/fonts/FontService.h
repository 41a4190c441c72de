#pragma once
// The machine's outline fonts: the installed families, and fonts created by
// face name, weight, slant and character set. A face name counts as found only
// when the font configuration serves that family or one of its aliases (so
// "Arial" may be served by a metric-compatible family); anything else is not found.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fonts/OutlineFont.h"

namespace vimbel {

struct FontRequest {
  std::string faceName;
  bool bold = false;
  bool italic = false;
  bool underline = false;  // outlines carry no underline; kept for the request's completeness
  std::uint8_t charSet = 0;
};

// Where a face lives and what the font configuration wants synthesised.
struct FaceLocation {
  std::filesystem::path file;
  int index = 0;
  std::string family;
  FontSynthesis synthesis;
};

class FontService {
 public:
  FontService();  // loads the machine's font configuration
  // Sees only the fonts in these folders, without the machine's configuration.
  explicit FontService(const std::vector<std::filesystem::path>& onlyFolders);
  ~FontService();
  FontService(const FontService&) = delete;
  FontService& operator=(const FontService&) = delete;

  // Family names of the installed scalable fonts, sorted, without repeats.
  std::vector<std::string> families() const;
  std::optional<FaceLocation> findFace(const std::string& faceName, bool bold, bool italic) const;
  // None when the face is not found or its file cannot be opened as an outline font.
  std::unique_ptr<OutlineFont> createFont(const FontRequest& request) const;
  // The character set number the font list shows for a family: 2 (symbol)
  // for a symbol font, otherwise 0 (Western).
  std::uint8_t familyCharSet(const std::string& family) const;
  // Makes the fonts of one more folder available to this service.
  [[nodiscard]] bool addFontFolder(const std::filesystem::path& folder);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The service the program uses.
FontService& defaultFontService();

}  // namespace vimbel
