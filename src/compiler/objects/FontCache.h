#pragma once
// The compile's cache of loaded outline fonts, part of the compile context and
// so released when a compile ends. A font is kept per face name, weight, slant
// and character set, so that the letters of a broken-apart text share one.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "fonts/FontService.h"

namespace vimbel {

class FontCache {
 public:
  FontCache() = default;
  // Fonts come from `service` instead of the machine's default service.
  explicit FontCache(const FontService& service) : service_(&service) {}

  // The font of the request, or null when it cannot be created.
  const OutlineFont* font(const FontRequest& request);

 private:
  using Key = std::tuple<std::string, bool, bool, std::uint8_t>;
  const FontService* service_ = nullptr;
  std::map<Key, std::unique_ptr<OutlineFont>> fonts_;
};

}  // namespace vimbel
