#pragma once
// Telling a damaged movie file from a whole one. The writer only ever writes
// complete values of the eight value types, so a value cut short by the end of
// the file, a text length below 1 or past the end, or a value type code
// outside 0..7 means the bytes were damaged (cut short, overwritten, or not a
// movie file at all): what follows that point cannot be trusted. The loader
// still reads what it can, so that an editor can keep it; callers decide
// whether to refuse the file or warn.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vimbel {

struct MovieFileDamage {
  std::size_t offset = 0;  // byte offset of the first value that cannot be read
  int recordsRead = 0;     // records that begin before it
};

// Nothing for a whole file.
std::optional<MovieFileDamage> findMovieFileDamage(std::string_view bytes);

// "The movie file PATH is damaged at byte N: R records could be read before it."
std::string movieFileDamageText(const std::string& path, const MovieFileDamage& damage);

// The same, for a damaged file opened all the same: "...  What could be read is open."
std::string damagedMovieOpenedText(const std::string& path, const MovieFileDamage& damage);

}  // namespace vimbel
