#pragma once
// The fixed names of the Banner movie's records: one movie, and per screen a
// set of records whose names end in the screen number.

#include <string>
#include <string_view>

namespace vimbel {

inline constexpr const char* bannerMovieName = "Banner Vimbel Movie";

// "Banner Vimbel " + role + " " + screen, e.g. ("Path Event", 3) gives
// "Banner Vimbel Path Event 3".
std::string bannerRecordName(std::string_view role, int screen);

}  // namespace vimbel
