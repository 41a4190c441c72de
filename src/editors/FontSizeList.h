#pragma once
// The font sizes the editors' size boxes offer, and the rule that turns a
// rescaled size into one of them.

#include <array>

namespace vimbel {

inline constexpr std::array<int, 35> fontSizeList = {
    4,  6,  8,  9,  10, 11, 12, 14, 16, 18, 20, 22, 24,  26,  28,  30,  32, 34,
    36, 38, 40, 44, 48, 52, 56, 60, 64, 68, 72, 80, 88, 96, 104, 112, 120};

// The list size for a value: 4 for 4 or less, otherwise the smallest list size
// not below it, and 120 above 120.
int fontSizeFromList(int value);

// A font size after the movie's height changed by the factor heightFactor
// (halved when the factor is above 2), taken from the list.
int rescaledFontSize(int size, double heightFactor);

}  // namespace vimbel
