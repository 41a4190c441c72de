/*
 * Scans the bytes once with TaggedInput, building no records, and stops at the first value it
 * cannot trust: a value type code outside Text..IndexedWord, or a value the input cannot read
 * before its end. The result holds that value's offset and the number of record-start values seen
 * before it.
 */
#include "files/MovieFileDamage.h"

#include <algorithm>

#include "files/RecordTags.h"
#include "files/TaggedInput.h"

namespace vimbel {

namespace {

bool isKnownValueType(std::int32_t code) {
  return code >= static_cast<std::int32_t>(ValueType::Text) &&
         code <= static_cast<std::int32_t>(ValueType::IndexedWord);
}

bool startsRecord(const TaggedValue& value) {
  return value.isText() && std::find(std::begin(recordStartTags), std::end(recordStartTags), value.tag) !=
                               std::end(recordStartTags);
}

}  // namespace

std::optional<MovieFileDamage> findMovieFileDamage(std::string_view bytes) {
  TaggedInput input(bytes);
  MovieFileDamage damage;
  while (const auto value = input.next()) {
    if (!isKnownValueType(value->valueType)) {
      damage.offset = input.valueOffset();
      return damage;
    }
    if (startsRecord(*value)) ++damage.recordsRead;
  }
  // Here next() has stopped. At the end of the bytes the file is whole; anywhere else a value was
  // cut short or malformed, and valueOffset gives where it starts.
  if (input.atEnd()) return std::nullopt;
  damage.offset = input.valueOffset();
  return damage;
}

std::string movieFileDamageText(const std::string& path, const MovieFileDamage& damage) {
  return "The movie file " + path + " is damaged at byte " + std::to_string(damage.offset) + ": " +
         std::to_string(damage.recordsRead) + (damage.recordsRead == 1 ? " record" : " records") +
         " could be read before it.";
}

std::string damagedMovieOpenedText(const std::string& path, const MovieFileDamage& damage) {
  return movieFileDamageText(path, damage) + "  What could be read is open.";
}

}  // namespace vimbel
