#pragma once
// One look of an object. Look 0 is the object itself (its text, font, colours,
// fill and size); looks 1, 2 and 3 are the up, down and over states of a button.

#include <array>
#include <cstdint>
#include <string>

#include "model/ColourSet.h"

namespace vimbel {

struct ObjectLook {
  int kind = 0;             // 0..17; look 0's is the object's objectKind
  int horizontalAlign = 0;  // 0 left, 1 centre, 2 right
  int verticalAlign = 0;    // 0 top, 1 centre, 2 bottom
  std::string text;         // Windows-1252 bytes; look 0 may hold CR LF line breaks
  std::uint8_t charSet = 0;
  std::string fontName;
  int fontSize = 0;  // points
  int bold = 0;
  int italic = 0;
  int underline = 0;
  ColourSet colours;       // look 0: fill and outline of its text or figure
  ColourSet labelColours;  // looks 1..3: the state's text label
  ColourSet faceColours;   // looks 1..3: the state's face
  int fillKind = 0;        // 0 plain, 1 image, 2 gradient
  std::string imageFile;
  int imageSetting1 = 0;
  int imageSetting2 = 0;  // look 0 only
  std::array<int, 3> imageParams{};  // look 0 only
  int gradientMode = 0;   // 2 vertical linear, 3 horizontal linear, 4 radial
  int gradientCentreX = 0;  // percent
  int gradientCentreY = 0;
  std::array<int, 8> gradientSlotOn{};
  std::array<int, 8> gradientSlotStep{};  // percent
  std::array<std::array<int, 4>, 8> gradientSlotColour{};  // red, green, blue, opacity
  int width = 0;  // pixels; look 0's are the object's objectWidth/objectHeight
  int height = 0;
  int lookSetting3 = 0;
  // Look 0 of a text: its number of lines, which also picks how the text is
  // broken apart (1 letters, n lines). Looks 1..3 keep the state size here.
  int lineCount = 1;
  int lookSetting5 = 0;  // looks 1..3 only
  int stateSetting = 0;  // 0..2, saved for look 0 of buttons
};

}  // namespace vimbel
