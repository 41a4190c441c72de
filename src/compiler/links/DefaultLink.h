#pragma once
// Where a new link points until the user types an address of their own: a
// reserved example domain, so that no real site is opened by accident.

namespace vimbel {

inline constexpr const char* defaultLinkUrl = "http://www.example.com/";
inline constexpr const char* defaultLinkWindow = "_blank";

}  // namespace vimbel
