#pragma once
// Reading the editors' number boxes. Integer boxes take whole numbers, the
// timing and scale boxes decimal numbers; a box that holds anything else is
// refused when it is read: the user is told and the field keeps its value.

#include <optional>
#include <string>
#include <string_view>

namespace vimbel {

class Ui;

// The whole number a box holds (blanks around it allowed), or nothing.
std::optional<int> parseWholeNumber(std::string_view text);
// The decimal number a box holds (blanks around it allowed), or nothing.
std::optional<float> parseDecimalNumber(std::string_view text);

// Reads a box into field; when it does not parse, tells the user (naming the
// box by its label) and leaves field alone. Returns whether the field was set.
bool readWholeNumberBox(std::string_view text, const std::string& label, int& field, Ui& ui);
bool readDecimalNumberBox(std::string_view text, const std::string& label, float& field, Ui& ui);

}  // namespace vimbel
