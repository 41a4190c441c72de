/*
 * Moves a text object's look between the object's first look record and the dialog's fields, in
 * both directions, and parses the numbers typed into the fields. textPropertiesOf fills the fields
 * when the dialog opens, takeCurrentFont follows the font list's selection, and
 * applyTextProperties writes the fields on OK through writeObject into every object whose name
 * matches. An alignment outside 0..2 is never copied in either direction, so the destination keeps
 * whatever it held.
 */
#include "editors/textproperties/TextPropertiesDialog.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "editors/text/TextDialogFields.h"
#include "model/Kinds.h"
#include "model/Names.h"

namespace vimbel {

namespace {

// Alignment codes are 0, 1 and 2; any other value is left out of the copy rather than clamped.
bool isAlignment(int value) { return value >= 0 && value <= 2; }

bool startsWithIgnoringCase(const std::string& entry, const std::string& text) {
  // An entry shorter than text cannot match; otherwise only its prefix of text's length is
  // compared through sameName.
  return entry.size() >= text.size() && sameName(entry.substr(0, text.size()), text);
}

void writeObject(ObjectRecord& object, const TextPropertiesFields& fields, const Model& model) {
  object.objectKind() = ObjectKind::text;
  ObjectLook& look = object.looks[0];
  look.colours.fillRed = fields.fill.red;
  look.colours.fillGreen = fields.fill.green;
  look.colours.fillBlue = fields.fill.blue;
  look.colours.fillOpacity = fields.fillOpacity;
  look.colours.outlineRed = fields.outline.red;
  look.colours.outlineGreen = fields.outline.green;
  look.colours.outlineBlue = fields.outline.blue;
  look.colours.outlineOpacity = fields.outlineOpacity;
  look.colours.outlineWidth = fields.outlineWidth;
  // The stored phrase loses its trailing blanks and line ends, but lineCount below is counted from
  // the untrimmed text.
  look.text = withoutTrailingBlanksAndLineEnds(fields.text);
  look.fontName = fields.fontName;
  look.bold = fields.bold ? 1 : 0;
  look.italic = fields.italic ? 1 : 0;
  // Typed "12pt" stores 12; text that starts with no digit stores 0.
  look.fontSize = leadingNumber(fields.fontSize);
  // The number is narrowed to a byte, so only its low eight bits are kept: "300" stores 44.
  look.charSet = static_cast<std::uint8_t>(leadingNumber(fields.charSet));
  if (isAlignment(fields.horizontalAlign)) look.horizontalAlign = fields.horizontalAlign;
  if (isAlignment(fields.verticalAlign)) look.verticalAlign = fields.verticalAlign;
  look.lineCount = textLineCount(fields.text);
  // The object takes the size of the model's current movie as the size it was designed at.
  object.designWidth = model.currentMovieWidth;
  object.designHeight = model.currentMovieHeight;
}

}  // namespace

TextPropertiesFields textPropertiesOf(const ObjectRecord& object) {
  const ObjectLook& look = object.looks[0];
  TextPropertiesFields fields;
  fields.objectName = object.name;
  fields.text = look.text;
  fields.fontName = look.fontName;
  fields.charSet = std::to_string(look.charSet);
  fields.fontSize = std::to_string(look.fontSize);
  // Only a stored 1 reads as set; any other value leaves the box cleared.
  fields.bold = look.bold == 1;
  fields.italic = look.italic == 1;
  if (isAlignment(look.horizontalAlign)) fields.horizontalAlign = look.horizontalAlign;
  if (isAlignment(look.verticalAlign)) fields.verticalAlign = look.verticalAlign;
  fields.fill = {look.colours.fillRed, look.colours.fillGreen, look.colours.fillBlue};
  fields.fillOpacity = look.colours.fillOpacity;
  fields.outline = {look.colours.outlineRed, look.colours.outlineGreen, look.colours.outlineBlue};
  fields.outlineOpacity = look.colours.outlineOpacity;
  fields.outlineWidth = look.colours.outlineWidth;
  return fields;
}

void takeCurrentFont(TextPropertiesFields& fields, const FontListEntry* current) {
  // A null entry empties both fields rather than keeping the previous font.
  fields.fontName = current != nullptr ? current->faceName : std::string();
  fields.charSet = current != nullptr ? current->charSet : std::string();
}

void applyTextProperties(Model& model, const TextPropertiesFields& fields) {
  // Set before the loop, so the movie counts as modified even when no object has the name.
  model.movieModified = true;
  for (ObjectRecord& object : model.objects())
    if (sameName(object.name, fields.objectName)) writeObject(object, fields, model);
}

std::string withoutTrailingBlanksAndLineEnds(std::string text) {
  // Space, tab, CR and LF are cut from the end; all-blank text finds npos and is erased from 0,
  // giving an empty string.
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

int leadingNumber(const std::string& text) {
  long long value = 0;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) break;
    // Digits accumulate in a long long clamped at int max, so "99999999999" gives 2147483647;
    // "12a3" stops at 'a' and gives 12.
    value = std::min<long long>(value * 10 + (c - '0'), std::numeric_limits<int>::max());
  }
  return static_cast<int>(value);
}

std::optional<std::size_t> firstEntryStartingWith(const std::vector<std::string>& entries,
                                                  const std::string& text) {
  // The scan runs in order, so the lowest index wins when several entries share the prefix.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (startsWithIgnoringCase(entries[i], text)) return i;
  return std::nullopt;
}

}  // namespace vimbel
