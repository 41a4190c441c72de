/*
 * Builds each per-screen record name by joining a fixed prefix, the role and the screen number.
 */
#include "editors/banner/BannerRecordNames.h"

namespace vimbel {

std::string bannerRecordName(std::string_view role, int screen) {
  return "Banner Vimbel " + std::string(role) + " " + std::to_string(screen);
}

}  // namespace vimbel
