#pragma once
// Reading a whole file. A folder, a device or a file that cannot be read is
// "cannot be read" (nothing), never an exception.

#include <filesystem>
#include <optional>
#include <string>

namespace vimbel {

[[nodiscard]] std::optional<std::string> readFileBytes(const std::filesystem::path& path);

}  // namespace vimbel
