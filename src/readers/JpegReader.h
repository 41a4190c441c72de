#pragma once
// Reads a JPEG file for embedding whole: the marker scan finds the frame size,
// and libjpeg decodes the file once, so that a damaged picture is not
// embedded blank.

#include <cstdint>
#include <filesystem>
#include <span>

#include "readers/LoadedBitmap.h"
#include "readers/ReadResult.h"
#include "swf/SwfCharacterIds.h"
#include "swf/SwfJpegBitmap.h"

namespace vimbel {

struct JpegFrameSize {
  int width = 0;
  int height = 0;
};

// Finds the frame header of a JPEG file held in memory. Garbage before a
// marker and bad segment lengths are noted and skipped; the end of the data
// is noted as "JPEG file error" and gives nothing.
ReadResult<JpegFrameSize> scanJpegFrameSize(std::span<const std::uint8_t> file);

// The bitmap of a JPEG file, with the next id of `ids`, and its size, or
// nothing (and no id taken) when the file cannot be opened or read (no message), or libjpeg finds it damaged ("JPEG file error").
ReadResult<LoadedBitmap<SwfJpegBitmap>> readJpegFile(SwfCharacterIds& ids, const std::filesystem::path& path);

}  // namespace vimbel
