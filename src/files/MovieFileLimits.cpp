/*
 * Counts, in one pass over the tagged values, the text values under each record-start tag. It
 * gives up at the first kind to pass maxRecordsOfAKind and names that kind from recordKindNames.
 * Example: the 10,001st start tag of one kind returns that kind's name at once, without reading
 * further.
 */
#include "files/MovieFileLimits.h"

#include <array>
#include <cstddef>

#include "files/RecordTags.h"
#include "files/TaggedInput.h"

namespace vimbel {

namespace {

// Entry k names the kind whose start tag is recordStartTags[k].
constexpr std::array<const char*, std::size(recordStartTags)> recordKindNames = {
    "movies", "scenes", "objects", "effects", "events", "actions"};

}  // namespace

std::optional<std::string> recordKindOverLimit(std::string_view bytes) {
  std::array<int, std::size(recordStartTags)> counts{};
  TaggedInput input(bytes);
  while (const auto value = input.next()) {
    if (!value->isText()) continue;
    for (std::size_t kind = 0; kind < counts.size(); ++kind) {
      if (value->tag == recordStartTags[kind] && ++counts[kind] > maxRecordsOfAKind)
        return recordKindNames[kind];
    }
  }
  return std::nullopt;
}

std::string tooManyRecordsText(const std::string& path, const std::string& kind) {
  static_assert(maxRecordsOfAKind == 10000, "the text states the limit");
  return "The movie file " + path + " holds more than 10,000 " + kind +
         ": a movie file may hold at most 10,000 records of each kind.";
}

}  // namespace vimbel
