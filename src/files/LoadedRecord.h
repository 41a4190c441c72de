#pragma once
// How a record read from a file gets its name. Scenes and objects keep the name
// as read, even when another record has it. Effects, events and actions must
// stay apart from their namesakes: a clashing one gets the decimal text of the
// next random number instead. Either way loadedName keeps the name from the
// file, and the model counts as modified.

#include <string>

#include "model/Model.h"
#include "platform/RandomSource.h"

namespace vimbel {

template <class Record>
Record* startLoadedRecord(Model& model, Record* created, const std::string& nameInFile) {
  if (created != nullptr) created->loadedName = nameInFile;
  model.movieModified = true;
  return created;
}

// The name a loaded effect, event or action is created under.
template <class Record>
std::string unclashedName(const RecordList<Record>& list, const std::string& nameInFile,
                          RandomSource& random) {
  return list.find(nameInFile) != nullptr ? std::to_string(random.next()) : nameInFile;
}

}  // namespace vimbel
