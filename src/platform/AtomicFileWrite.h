#pragma once
// Replacing a file safely: the bytes go to a new file beside the target, which
// is renamed over the target only after every byte was written and flushed to
// the disk. On any failure the target is left as it was and nothing is left
// beside it. A target that is a symbolic link has the file it points to
// replaced, so the link stays.

#include <filesystem>
#include <string_view>

namespace vimbel {

// Whether the target now holds exactly the bytes.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace vimbel
