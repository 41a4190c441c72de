#pragma once
// The reader loop shared by every record kind. It walks the whole file, starts
// a record at each start tag of its kind, hands the kind's other tags to the
// current record and steps over everything else. Values are always read in
// full (TaggedInput), so foreign and unknown tags never put it out of step.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/MovieFileLimits.h"
#include "files/TagRows.h"
#include "files/TaggedInput.h"

namespace vimbel {

// The tags of one record kind; the first is its start tag (a Text with the name).
struct TagRange {
  std::int32_t first;
  std::int32_t last;
  bool contains(std::int32_t tag) const { return tag >= first && tag <= last; }
};

// start(name) creates a record and returns it (or null); apply(record, rows)
// runs the kind's rows with a TagReader. Returns the record created last.
// Records past the limit of their kind are read and dropped.
template <class Record, class Start, class Apply>
Record* readTaggedRecords(std::string_view bytes, TagRange range, Start start, Apply apply) {
  TaggedInput input(bytes);
  Record* current = nullptr;
  int started = 0;
  while (const auto value = input.next()) {
    if (!range.contains(value->tag)) continue;
    if (value->tag == range.first) {
      if (value->isText()) current = ++started <= maxRecordsOfAKind ? start(value->text) : nullptr;
      continue;
    }
    if (current == nullptr) continue;  // before the first start tag: read and dropped
    TagReader rows(*value);
    apply(*current, rows);
  }
  return current;
}

}  // namespace vimbel
