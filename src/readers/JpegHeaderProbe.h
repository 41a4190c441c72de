#pragma once
// JPEG files through libjpeg: the header (size and whether the file is
// progressive, which the editors refuse), and a whole decode that tells a
// file a player can show from a damaged one.

#include <cstdint>
#include <filesystem>
#include <span>

#include "readers/ReadResult.h"

namespace vimbel {

struct JpegHeader {
  int width = 0;
  int height = 0;
  bool progressive = false;
};

// The header, or nothing and an error when the file cannot be opened or
// libjpeg cannot read its header.
ReadResult<JpegHeader> probeJpegHeader(const std::filesystem::path& path);

// Pictures wider or taller than this are refused: no movie comes near it, and
// decoding one to check it would keep the user waiting.
inline constexpr int maxJpegSide = 16384;

// Whether libjpeg decodes the whole file (header and every scan) without an
// error or a warning of corrupt data: a file cut short, missing a segment or
// with damaged bytes fails, as does an empty or oversized frame. Says nothing.
[[nodiscard]] bool jpegDecodesWhole(std::span<const std::uint8_t> file);

}  // namespace vimbel
