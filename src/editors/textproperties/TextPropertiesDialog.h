#pragma once
// The text properties dialog's values: the look of one text object (its
// phrase, font, size, style, alignment, colours and outline). It is filled
// from the object when it opens and writes the object only on OK.

#include <optional>
#include <string>
#include <vector>

#include "editors/text/TextFontChoice.h"
#include "model/Model.h"
#include "platform/Ui.h"

namespace vimbel {

struct TextPropertiesFields {
  std::string objectName;
  std::string text;
  std::string fontName = "Arial";
  std::string charSet;   // decimal, as remembered with the chosen font
  std::string fontSize;  // decimal text as typed
  bool bold = false;
  bool italic = false;
  int horizontalAlign = 0;  // 0 left, 1 centre, 2 right
  int verticalAlign = 0;    // 0 top, 1 centre, 2 bottom
  RgbColour fill;
  int fillOpacity = 0;
  RgbColour outline;
  int outlineOpacity = 0;
  int outlineWidth = 0;
};

// The dialog's values for the object; an alignment outside 0..2 is not taken.
TextPropertiesFields textPropertiesOf(const ObjectRecord& object);

// A font chosen from the list, or a name typed into its box: the fields take
// the face and character set of the list's current entry (both empty when it
// has none), so the sample shows that face. OK reads a typed name again.
void takeCurrentFont(TextPropertiesFields& fields, const FontListEntry* current);

// OK: writes the values into every object of that name (none: nothing is
// written) and marks the movie modified.
void applyTextProperties(Model& model, const TextPropertiesFields& fields);

// The text without its trailing blanks and line ends.
std::string withoutTrailingBlanksAndLineEnds(std::string text);

// The number the leading digits of text form; 0 when it starts with none.
int leadingNumber(const std::string& text);

// The first entry that begins with text, letter case aside: how the font and
// size lists select what the dialog's fields hold.
std::optional<std::size_t> firstEntryStartingWith(const std::vector<std::string>& entries,
                                                  const std::string& text);

}  // namespace vimbel
