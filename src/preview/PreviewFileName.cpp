/*
 * Picks the preview file name that alternates with the current one.
 */
#include "preview/PreviewFileName.h"

#include "model/Names.h"

namespace vimbel {

std::string nextPreviewFileName(const std::string& current) {
  return sameName(current, "Preview1.swf") ? "Preview2.swf" : "Preview1.swf";
}

}  // namespace vimbel
