#pragma once
// What the export tests share: vimbel-cli runs, the built-in Slide Show
// compiled to SWF, our player's pictures of it and the measure of how far
// two pictures differ.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "support/ExternalTool.h"

namespace vimbel::test {

// Runs vimbel-cli in `folder`, with a fresh install folder inside it.
ToolResult runCli(const std::filesystem::path& folder, const std::vector<std::string>& args);

// The built-in banner movie "Slide Show".
std::filesystem::path slideShowMovie();

// Publishes the Slide Show as an SWF file into the folder; its path.
std::filesystem::path publishSlideShowSwf(const std::filesystem::path& folder);

// Our player's picture after it played `frame` frames (1-based) of the SWF.
QImage ourFrame(const std::filesystem::path& swf, int frame);

// The names of the entries of a folder, sorted.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder);

// The mean absolute difference of each colour channel (red, green, blue).
std::array<double, 3> meanDifference(const QImage& a, const QImage& b);

}  // namespace vimbel::test
