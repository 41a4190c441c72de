#pragma once
// The Text editor's font list: the installed font families, each with the
// character set its enumeration reports (2 for symbol fonts, 0 otherwise),
// and what choosing or typing a font does to the fields.

#include <string>
#include <vector>

namespace vimbel {

class FontService;
struct TextDialogFields;

struct FontListEntry {
  std::string faceName;
  std::string charSet;  // decimal, as the fields keep it
  bool operator==(const FontListEntry&) const = default;
};

// The families of the installed outline fonts, sorted, with their character sets.
std::vector<FontListEntry> textFontList(const FontService& fonts);

// A font chosen from the list: its face name and character set.
void chooseListedFont(const FontListEntry& entry, TextDialogFields& fields);

// A face name typed into the font box: it takes the character set of the
// list entry that is current, or "0" when none is.
void typeFontName(const std::string& faceName, const FontListEntry* current,
                  TextDialogFields& fields);

}  // namespace vimbel
