#pragma once
// Reads an uncompressed SWF file (header versions 1 to 10) with the tags this
// program writes: ShowFrame, PlaceObject2, RemoveObject2, SetBackgroundColor,
// Protect, End, DoAction, DefineShape/2/3, DefineBitsJPEG2, DefineBitsLossless2,
// DefineButton2, DefineButtonSound and DefineSound. Other tags are skipped.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "player/Movie.h"

namespace vimbel::player {

struct SwfReadResult {
  std::shared_ptr<const Movie> movie;  // null on failure
  std::string error;                   // why, in a sentence, when movie is null
};

SwfReadResult readSwf(std::span<const std::uint8_t> bytes);
SwfReadResult readSwfFile(const std::filesystem::path& path);

}  // namespace vimbel::player
