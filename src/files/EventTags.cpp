// The tag table of the event record (tags 6000-6999).

#include "files/LoadedRecord.h"
#include "files/RecordTags.h"
#include "files/TagRows.h"
#include "files/TaggedRecordReader.h"

namespace vimbel {

namespace {

// One table serves both directions: writeEventRecord runs it with a TagWriter and readEventRecords
// with a TagReader. Rows follow call order, not tag order, so 6997 sits between 6001 and 6002.
template <class Rows, class Event>
void eventRows(Event& event, Rows& rows) {
  rows.text(6000, event.name);
  rows.text(6001, event.effectName);
  rows.text(6997, event.movieName);
  rows.text(6002, event.sceneName);
  rows.reference(6003);
  // An eventFlag of 1 goes under tag 6005 and 0 under 6006.
  rows.choice(event.eventFlag, {{6005, 1}, {6006, 0}});
  rows.choiceRun(event.trigger, 6010, 3);
  rows.value(6100, ValueType::Real, event.startTime);
  rows.value(6999, ValueType::Integer, event.eventSetting1);
}

}  // namespace

void writeEventRecord(const EventRecord& event, TaggedOutput& file) {
  TagWriter rows(file);
  eventRows(event, rows);
}

EventRecord* readEventRecords(std::string_view file, Model& model, RandomSource& random) {
  // Built once from the events already in the model, so a name that clashes with one of them, or
  // with an event read earlier from this file, is replaced.
  UnclashedNames<EventRecord> unclashedName(model.events());
  return readTaggedRecords<EventRecord>(
      file, {6000, 6999},
      [&](const std::string& name) {
        return startLoadedRecord(model, model.createEvent(unclashedName(name, random)), name);
      },
      [](EventRecord& event, TagReader& rows) { eventRows(event, rows); });
}

}  // namespace vimbel
