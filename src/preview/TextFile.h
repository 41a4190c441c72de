#pragma once
// Whole-file reads and checked writes of the small text files this folder
// writes (web pages, project files, the settings file).

#include <optional>
#include <string>

namespace vimbel {

// The file's bytes, or nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readTextFile(const std::string& path);

// Replaces the file with text as a whole: on failure (a full disk) the earlier
// file stays and nothing partial is left. True only when every byte reached it.
[[nodiscard]] bool writeTextFile(const std::string& path, const std::string& text);

}  // namespace vimbel
