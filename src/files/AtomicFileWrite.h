#pragma once
// Replacing a file safely: the bytes go to a new file beside the target, which
// is renamed over the target only after every byte was written and flushed to
// the disk. On any failure the target is left as it was.

#include <filesystem>
#include <string_view>

namespace vimbel {

// Whether the target now holds exactly the bytes.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace vimbel
