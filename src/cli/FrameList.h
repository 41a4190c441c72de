#pragma once
// Frame numbers as the commands take them: "3", "1,5,9", "10-20" or a mix
// such as "1-5,9".

#include <optional>
#include <set>
#include <string>

namespace vimbel::cli {

// Frames beyond this would only keep a script waiting.
inline constexpr int maxFrameNumber = 1000000;

// The frames named, from 1 to maxFrameNumber; nothing when the text is not
// such a list or a range runs backward.
std::optional<std::set<int>> parseFrameList(const std::string& text);

}  // namespace vimbel::cli
