#pragma once
// The Text editor's list of built-in text effects: each sets the timing and
// effect fields and the path points to a fixed combination.

#include <array>
#include <string_view>

namespace vimbel {

class Model;
struct TextDialogFields;

inline constexpr std::array<std::string_view, 14> textEffectNames = {
    "Stationary",         "Blink",           "Enlarging",          "Fade In",
    "Fly In",             "Fly In and Out",  "Lines to Letters",   "Ripple",
    "Rotating Letters H", "Rotating Letters V", "Scaling Letters", "Slide In",
    "Trajectory",         "Typewriter"};

// Sets the fields of the effect at that index of the list and, for the
// effects that move the text, the points of every "Text Vimbel Path" from the
// movie's current size. It does not copy the fields to the model; the Text
// editor does that after it (TextEditor::applyTextEffect).
void setTextEffectFields(int index, TextDialogFields& fields, Model& model);

}  // namespace vimbel
