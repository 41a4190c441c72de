#pragma once
// The editors make movies of a few dozen records. A file that holds more
// records of one kind than maxRecordsOfAKind was not made by them, and
// reading it could take the machine's memory and minutes of time: it is
// refused before it is read, and the reader never creates more records of one
// kind than that.

#include <optional>
#include <string>
#include <string_view>

namespace vimbel {

inline constexpr int maxRecordsOfAKind = 10000;

// The plural name of the record kind ("objects") of which the file holds too
// many; nothing when the file is within the limits.
std::optional<std::string> recordKindOverLimit(std::string_view bytes);

// "The movie file PATH holds more than 10,000 objects: a movie file may hold
// at most 10,000 records of each kind."
std::string tooManyRecordsText(const std::string& path, const std::string& kind);

}  // namespace vimbel
