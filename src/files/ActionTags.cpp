// The tag table of the action record (tags 7000-7999).

#include "files/LoadedRecord.h"
#include "files/RecordTags.h"
#include "files/TagRows.h"
#include "files/TaggedRecordReader.h"

namespace vimbel {

namespace {

// One table serves both directions: writeActionRecord walks it with a TagWriter and
// readActionRecords with a TagReader. The tags and their order therefore stay the same for saving
// and loading, and changing a row changes the file format both ways.
template <class Rows, class Action>
void actionRows(Action& action, Rows& rows) {
  rows.text(7000, action.name);
  rows.text(7997, action.movieName);
  rows.text(7001, action.sceneName);
  rows.reference(7002);
  rows.choiceRun(action.actionKind, 7010, 13, 1);  // code 0 has no tag
  rows.value(7100, ValueType::Real, action.seconds);
  rows.text(7101, action.url);
  rows.text(7102, action.actionText3);
  rows.text(7103, action.actionText4);
  rows.text(7104, action.target);
  rows.text(7105, action.targetWindow);
  rows.value(7106, ValueType::Real, action.delay);
  rows.value(7108, ValueType::Real, action.seconds2);
  // The value is read and written as a real although it holds an integer.
  rows.value(7109, ValueType::Real, action.actionSetting3);  // an integer under the real code
  rows.value(7107, ValueType::Integer, action.andPlay);
  rows.value(7999, ValueType::Integer, action.actionFlag);
}

}  // namespace

void writeActionRecord(const ActionRecord& action, TaggedOutput& file) {
  TagWriter rows(file);
  actionRows(action, rows);
}

ActionRecord* readActionRecords(std::string_view file, Model& model, RandomSource& random) {
  UnclashedNames<ActionRecord> unclashedName(model.actions());
  // Only tags from 7000 to 7999 belong to action records.
  return readTaggedRecords<ActionRecord>(
      file, {7000, 7999},
      [&](const std::string& name) {
        // A name already held by another action is replaced through random by one that does not
        // clash. startLoadedRecord still receives the name as stored in the file.
        return startLoadedRecord(model, model.createAction(unclashedName(name, random)), name);
      },
      [](ActionRecord& action, TagReader& rows) { actionRows(action, rows); });
}

}  // namespace vimbel
