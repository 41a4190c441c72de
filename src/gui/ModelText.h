#pragma once
// Model texts are bytes in the code page of their character set, with lines
// ending in CR LF; the widgets show Unicode text with line feeds.

#include <QString>
#include <cstdint>
#include <string>

namespace vimbel::gui {

QString textFromModel(const std::string& bytes, std::uint8_t charSet);
// Characters the code page cannot hold become '?'.
std::string textToModel(const QString& text, std::uint8_t charSet);

// The character-set number a field keeps as decimal text ("0" when it is not one).
std::uint8_t charSetOfField(const std::string& decimal);

}  // namespace vimbel::gui
