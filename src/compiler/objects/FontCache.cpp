/*
 * Loads each font on its first request, using the default font service when none was given, and
 * stores the result under its key. A null result is stored too, so later requests return it
 * without asking the service again.
 */
#include "compiler/objects/FontCache.h"

namespace vimbel {

const OutlineFont* FontCache::font(const FontRequest& request) {
  const Key key{request.faceName, request.bold, request.italic, request.charSet};
  auto found = fonts_.find(key);
  if (found == fonts_.end()) {
    if (service_ == nullptr) service_ = &defaultFontService();
    found = fonts_.emplace(key, service_->createFont(request)).first;
  }
  return found->second.get();
}

}  // namespace vimbel
