/*
 * Finds and lists outline fonts through fontconfig; each service owns one configuration, either
 * the machine's own or an empty one filled only from the given folders. findFace builds a pattern
 * from the face name, weight, slant and scalability, lets the configuration add aliases and
 * defaults, and takes the best match. It accepts that match only if one of its families is a name
 * the request carried or was strongly bound to. createFont then opens the matched file through
 * OutlineFont with the synthesis the match asks for. When the configuration is null, every lookup
 * comes back empty.
 */
#include "fonts/FontService.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <set>
#include <strings.h>

#include "fonts/CodePage.h"

namespace vimbel {
namespace {

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternDeleter>;

std::string text(const FcChar8* value) { return reinterpret_cast<const char*>(value); }

// The family names the font configuration gave the request itself or bound to
// it as aliases (strong or same binding); the weak ones are mere fallbacks.
std::vector<std::string> requestedFamilies(FcPattern* pattern) {
  std::vector<std::string> names;
  FcValue value;
  FcValueBinding binding;
  // Values are read by position until fontconfig reports no more; weak bindings are left out so
  // that a fallback family appended by substitution does not count as asked for.
  for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
    if (value.type == FcTypeString && binding != FcValueBindingWeak) names.push_back(text(value.u.s));
  }
  return names;
}

bool servesOneOf(FcPattern* font, const std::vector<std::string>& names) {
  FcChar8* family = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
    for (const auto& name : names) {
      // Family names compare without regard to case, so a request for "arial" matches a font whose
      // family reads "Arial".
      if (strcasecmp(name.c_str(), text(family).c_str()) == 0) return true;
    }
  }
  return false;
}

bool printableAscii(const std::string& name) {
  // Only non-empty names made of bytes 0x20 to 0x7E pass, so a family name with any other byte is
  // dropped, while the same font's other names may still be listed.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

FontSynthesis synthesisOf(FcPattern* font) {
  FontSynthesis synthesis;
  FcBool embolden = FcFalse;
  // A match that lacks these fields keeps the defaults: no emboldening and no matrix.
  if (FcPatternGetBool(font, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) synthesis.embolden = embolden;
  FcMatrix* matrix = nullptr;
  if (FcPatternGetMatrix(font, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix) {
    synthesis.matrix = std::array<double, 4>{matrix->xx, matrix->xy, matrix->yx, matrix->yy};
  }
  return synthesis;
}

}  // namespace

struct FontService::Impl {
  std::unique_ptr<FcConfig, ConfigDeleter> config;
};

// If FcInitLoadConfigAndFonts fails it returns null, and the service then finds nothing.
FontService::FontService() : impl_(std::make_unique<Impl>()) { impl_->config.reset(FcInitLoadConfigAndFonts()); }

FontService::FontService(const std::vector<std::filesystem::path>& onlyFolders) : impl_(std::make_unique<Impl>()) {
  // An empty configuration starts with no fonts, so only the listed folders supply any.
  impl_->config.reset(FcConfigCreate());
  // A folder that cannot be read adds no fonts; the others are used all the same.
  for (const auto& folder : onlyFolders) (void)addFontFolder(folder);
}

FontService::~FontService() = default;

std::vector<std::string> FontService::families() const {
  if (!impl_->config) return {};
  const PatternHandle pattern(FcPatternCreate());
  // Only scalable fonts are listed, and only their family names are fetched.
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(impl_->config.get(), pattern.get(), objects.get()));
  std::set<std::string> names;
  // A null font set from FcFontList lists nothing.
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* family = nullptr;
    for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k) {
      if (printableAscii(text(family))) names.insert(text(family));
    }
  }
  std::vector<std::string> sorted(names.begin(), names.end());
  // The set already drops exact repeats and orders by bytes; this stable case-insensitive sort
  // keeps names that differ only in case, in their byte order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
  return sorted;
}

std::optional<FaceLocation> FontService::findFace(const std::string& faceName, bool bold, bool italic) const {
  if (!impl_->config || faceName.empty()) return std::nullopt;
  FcConfig* config = impl_->config.get();
  const PatternHandle pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(faceName.c_str()));
  // The font request's weights: 1000 when bold, else 500.
  FcPatternAddDouble(pattern.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(bold ? 1000 : 500));
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Configuration substitution must run on the pattern before matching, because it adds the alias
  // families that requestedFamilies reads back from this same pattern.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  // FcFontMatch returns the closest font even when no font has the requested family, so the family
  // check decides; a family that is not installed yields a fallback whose family matches neither
  // the name nor a strong alias, and the result is none.
  const PatternHandle font(FcFontMatch(config, pattern.get(), &result));
  if (!font || result != FcResultMatch || !servesOneOf(font.get(), requestedFamilies(pattern.get()))) {
    return std::nullopt;
  }
  FcChar8* file = nullptr;
  if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FaceLocation location;
  location.file = text(file);
  // If the index is missing, location.index stays 0, the first face in the file.
  FcPatternGetInteger(font.get(), FC_INDEX, 0, &location.index);
  FcChar8* family = nullptr;
  // The family stored is the match's first family name, which may be an alias target rather than
  // faceName.
  if (FcPatternGetString(font.get(), FC_FAMILY, 0, &family) == FcResultMatch) location.family = text(family);
  location.synthesis = synthesisOf(font.get());
  return location;
}

std::unique_ptr<OutlineFont> FontService::createFont(const FontRequest& request) const {
  const auto location = findFace(request.faceName, request.bold, request.italic);
  if (!location) return nullptr;
  // The character set decides how bytes map to glyphs in the opened font.
  return OutlineFont::openFile(location->file, location->index, location->synthesis, request.charSet);
}

std::uint8_t FontService::familyCharSet(const std::string& family) const {
  // Opens the family in its regular style with the Western set only to inspect its character maps;
  // a family that cannot be opened counts as Western.
  const std::unique_ptr<OutlineFont> font = createFont({family, false, false, false, charset::ansi});
  return font != nullptr && font->isSymbolFont() ? charset::symbol : charset::ansi;
}

bool FontService::addFontFolder(const std::filesystem::path& folder) {
  // A folder added here widens the later lookups of this service only; it fails when there is no
  // configuration.
  return impl_->config &&
         FcConfigAppFontAddDir(impl_->config.get(), reinterpret_cast<const FcChar8*>(folder.c_str())) == FcTrue;
}

FontService& defaultFontService() {
  // Built on the first call with the machine's configuration and kept for the rest of the program.
  static FontService service;
  return service;
}

}  // namespace vimbel
