#include "preview/PreviewFileName.h"

#include <algorithm>
#include <cctype>

namespace vimbel {

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::string nextPreviewFileName(const std::string& current) {
  return equalIgnoringCase(current, "Preview1.swf") ? "Preview2.swf" : "Preview1.swf";
}

}  // namespace vimbel
