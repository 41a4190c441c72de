#pragma once
// bin/tavro.ini: a text file whose only setting is the browser line,
// "[BROWSER] Netscape" or "[BROWSER] Internet Explorer".

#include <filesystem>
#include <string_view>

namespace vimbel {

// What a missing settings file is created with (no line end).
inline constexpr std::string_view defaultSettingsText = "[BROWSER] Netscape";

// The browser choice the text sets, starting from `choice`: the text is read
// in pieces of a line, at most 127 characters each, and every piece holding
// "BROWSER" (in capitals) sets 0 when it holds "Netscape" and 1 otherwise.
int browserChoiceFromText(std::string_view text, int choice);

// Reads the browser choice from the file; creates the file with the default
// text when it cannot be read. 0 when neither works.
int loadBrowserChoice(const std::filesystem::path& settingsFile);

}  // namespace vimbel
