#pragma once
// Reads a JPEG file's header through libjpeg: its size and whether it is
// progressive (the editors refuse progressive files).

#include <filesystem>

#include "platform/Ui.h"

namespace vimbel {

// True with the outputs set, or false after a message when the file cannot
// be opened or libjpeg cannot read its header.
bool probeJpegHeader(Ui& ui, const std::filesystem::path& path, int& width, int& height,
                     bool& progressive);

}  // namespace vimbel
