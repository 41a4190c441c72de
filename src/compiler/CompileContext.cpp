#include "compiler/CompileContext.h"

#include <algorithm>

namespace vimbel {

int CompileContext::frameRate() const {
  return movie == nullptr ? 1 : std::clamp(movie->frameRate, 1, 255);
}

}  // namespace vimbel
