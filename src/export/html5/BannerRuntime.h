#pragma once
// The HTML5 banner runtime (banner.js in this folder), built into the program
// so that every package gets the copy the program was built with.

#include <string_view>

namespace vimbel::exporting {

std::string_view bannerRuntimeScript();

}  // namespace vimbel::exporting
