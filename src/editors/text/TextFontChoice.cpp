/*
 * Builds the Text dialog's font list from the font service and copies a chosen or typed font into
 * the fields. The character set travels as a decimal string, so 2 becomes "2".
 */
#include "editors/text/TextFontChoice.h"

#include "editors/text/TextDialogFields.h"
#include "fonts/FontService.h"

namespace vimbel {

std::vector<FontListEntry> textFontList(const FontService& fonts) {
  std::vector<FontListEntry> list;
  for (const std::string& family : fonts.families())
    list.push_back({family, std::to_string(fonts.familyCharSet(family))});
  return list;
}

void chooseListedFont(const FontListEntry& entry, TextDialogFields& fields) {
  fields.fontName = entry.faceName;
  fields.fontCharSet = entry.charSet;
}

void typeFontName(const std::string& faceName, const FontListEntry* current, TextDialogFields& fields) {
  fields.fontName = faceName;
  fields.fontCharSet = current != nullptr ? current->charSet : "0";
}

}  // namespace vimbel
