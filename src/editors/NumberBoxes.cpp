/*
 * Parses number boxes with std::from_chars after trimming blanks and tabs and dropping one leading
 * plus sign, which from_chars does not accept. The read functions write the field only on a
 * successful parse and otherwise report through Ui::error, naming the box by its label.
 */
#include "editors/NumberBoxes.h"

#include <charconv>
#include <cmath>

#include "platform/Ui.h"

namespace vimbel {

namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  // Example: for "  12 " first is 2 and the last non-blank is 3, so the substring is "12".
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters, as in "12x", leave end short of the text's end and are refused; a blank
  // text is refused as empty.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void refuse(std::string_view text, const std::string& label, const char* kind, Ui& ui) {
  ui.error("\"" + std::string(text) + "\" is not " + kind + ", so \"" + label +
           "\" keeps its previous value.");
}

}  // namespace

std::optional<int> parseWholeNumber(std::string_view text) { return parseNumber<int>(text); }

std::optional<float> parseDecimalNumber(std::string_view text) {
  const std::optional<float> value = parseNumber<float>(text);
  // from_chars also accepts "inf" and "nan", so values that are not finite are refused here.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

bool readWholeNumberBox(std::string_view text, const std::string& label, int& field, Ui& ui) {
  const std::optional<int> value = parseWholeNumber(text);
  if (!value) {
    refuse(text, label, "a whole number", ui);
    return false;
  }
  field = *value;
  return true;
}

bool readDecimalNumberBox(std::string_view text, const std::string& label, float& field, Ui& ui) {
  const std::optional<float> value = parseDecimalNumber(text);
  if (!value) {
    refuse(text, label, "a number", ui);
    return false;
  }
  field = *value;
  return true;
}

}  // namespace vimbel
