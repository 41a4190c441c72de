/*
 * Helpers that read written bytes back into the TaggedValue list the reader yields, then pick tags
 * out of it, so a test can check a written record without knowing its byte layout. taggedValues
 * comes first and the other helpers only look at its result.
 */
#pragma once
// Looking at written records value by value.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "files/TaggedInput.h"

namespace vimbel::test {

inline std::vector<TaggedValue> taggedValues(std::string_view bytes) {
  std::vector<TaggedValue> values;
  TaggedInput input(bytes);
  while (auto value = input.next()) values.push_back(*value);
  return values;
}

inline std::vector<std::int32_t> tagsOf(const std::vector<TaggedValue>& values) {
  std::vector<std::int32_t> tags;
  for (const auto& value : values) tags.push_back(value.tag);
  return tags;
}

inline int countTag(const std::vector<TaggedValue>& values, std::int32_t tag) {
  return static_cast<int>(std::count_if(values.begin(), values.end(),
                                        [&](const TaggedValue& v) { return v.tag == tag; }));
}

inline int countTagsIn(const std::vector<TaggedValue>& values, std::int32_t first,
                       std::int32_t last) {
  return static_cast<int>(std::count_if(values.begin(), values.end(), [&](const TaggedValue& v) {
    // Both ends are inclusive: with first 100 and last 199, tags 100 and 199 both count.
    return v.tag >= first && v.tag <= last;
  }));
}

// The first value with the tag; a default value when there is none.
inline TaggedValue valueOf(const std::vector<TaggedValue>& values, std::int32_t tag) {
  const auto found = std::find_if(values.begin(), values.end(),
                                  [&](const TaggedValue& v) { return v.tag == tag; });
  return found == values.end() ? TaggedValue{-1, -1, 0, 0, {}} : *found;
}

}  // namespace vimbel::test
