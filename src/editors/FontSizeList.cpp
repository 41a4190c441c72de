/*
 * Finds the nearest list size by binary search, and rescales a size by a height factor before
 * snapping it to the list.
 */
#include "editors/FontSizeList.h"

#include <algorithm>

#include "compiler/Truncate.h"

namespace vimbel {

int fontSizeFromList(int value) {
  const auto size = std::lower_bound(fontSizeList.begin(), fontSizeList.end(), value);
  return size == fontSizeList.end() ? fontSizeList.back() : *size;
}

int rescaledFontSize(int size, double heightFactor) {
  // Example: size 24 with factor 3 uses 1.5, giving 36; a value of 5 snaps to 6.
  const double factor = heightFactor > 2.0 ? heightFactor / 2.0 : heightFactor;
  return fontSizeFromList(truncToInt(size * factor));
}

}  // namespace vimbel
