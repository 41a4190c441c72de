#pragma once
// The Page Loom project file: the page builder's template with the lines that
// name the movie, its folder, size, loop and menu replaced.

#include <string>

#include "preview/PublishSettings.h"

namespace vimbel {

// The project text made from the template text.
std::string pageBuilderText(const std::string& templateText, const PublishSettings& settings);

// The template pageloom.plao in the bin folder of the install directory.
std::string pageBuilderTemplatePath(const std::string& installDirectory);

enum class PageBuilderResult { Written, TemplateUnreadable, WriteFailed };

// Writes the project file to outputPath from the install directory's template.
// An unreadable template leaves outputPath untouched.
[[nodiscard]] PageBuilderResult writePageBuilderFile(const PublishSettings& settings,
                                                     const std::string& installDirectory,
                                                     const std::string& outputPath);

}  // namespace vimbel
