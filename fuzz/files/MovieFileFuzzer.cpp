// Feeds arbitrary bytes to the movie-file reader (all six passes) and re-links
// what it loaded, as Open does.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/MovieFile.h"
#include "files/Relink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vimbel::Model model;
  vimbel::RandomSource random(1);
  vimbel::loadMovieBytes(std::string_view(reinterpret_cast<const char*>(data), size), model, random);
  vimbel::relinkModel(model);
  return 0;
}
