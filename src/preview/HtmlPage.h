#pragma once
// The HTML page that embeds a published or previewed SWF file.

#include <string>

#include "preview/PublishSettings.h"

namespace vimbel {

// The whole page for the SWF file named by swfReference (as the page refers to it).
std::string htmlPageText(const PublishSettings& settings, const std::string& swfReference);

// Writes the page to path (created or truncated), with the line that loads the
// web player copied beside it when asked; false when it could not be written whole.
[[nodiscard]] bool writeHtmlPage(const PublishSettings& settings, const std::string& swfReference,
                                 const std::string& path, bool withWebPlayer = false);

}  // namespace vimbel
