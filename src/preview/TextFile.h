#pragma once
// Whole-file reads and checked writes of the small text files this folder
// writes (web pages, project files, the settings file).

#include <optional>
#include <string>

namespace vimbel {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readTextFile(const std::string& path);

// Creates or truncates path and writes text; true only when every byte reached the file.
bool writeTextFile(const std::string& path, const std::string& text);

}  // namespace vimbel
