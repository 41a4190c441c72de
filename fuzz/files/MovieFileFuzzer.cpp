// Feeds arbitrary bytes to the movie-file reader (all six passes) and re-links
// what it loaded, as Open does; the damage check walks the same bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/MovieFile.h"
#include "files/MovieFileDamage.h"
#include "files/Relink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vimbel::Model model;
  vimbel::RandomSource random(1);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  static_cast<void>(vimbel::findMovieFileDamage(bytes));
  vimbel::loadMovieBytes(bytes, model, random);
  vimbel::relinkModel(model);
  return 0;
}
