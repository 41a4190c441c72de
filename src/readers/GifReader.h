#pragma once
// Reads the first image of a GIF 87a/89a file into a colour-mapped lossless
// bitmap whose RGBA colour table carries the chosen transparency.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "readers/LoadedBitmap.h"
#include "readers/ReadResult.h"
#include "swf/SwfCharacterIds.h"
#include "swf/SwfLosslessBitmap.h"

namespace vimbel {

// Which colour table entries become transparent.
enum class GifTransparency {
  OwnIndex = 0,  // the transparent index of the file's graphic control extension
  None = 1,
  KeyColour = 2,  // entries equal to the key colour
  White = 3,
  Black = 4,
};

// The bitmap, with the next id of `ids`, and its size. Nothing (and no id
// taken) when the file cannot be opened or is malformed (no message), or
// when it has fewer than 32 colours (with an error naming the path).
ReadResult<LoadedBitmap<SwfLosslessBitmap>> readGifFile(SwfCharacterIds& ids, const std::filesystem::path& path,
                                                        int transparencyMode, int keyRed, int keyGreen, int keyBlue);

// The same from the file's bytes; `path` only names the file in messages.
ReadResult<LoadedBitmap<SwfLosslessBitmap>> decodeGif(SwfCharacterIds& ids, std::span<const std::uint8_t> file,
                                                      const std::string& path, int transparencyMode, int keyRed,
                                                      int keyGreen, int keyBlue);

}  // namespace vimbel
