#pragma once
// How a record read from a file gets its name. Scenes and objects keep the name
// as read, even when another record has it. Effects, events and actions must
// stay apart from their namesakes: a clashing one gets the decimal text of the
// next random number instead. Either way loadedName keeps the name from the
// file, and the model counts as modified.

#include <string>
#include <unordered_set>

#include "model/Names.h"
#include "model/Model.h"
#include "platform/RandomSource.h"

namespace vimbel {

template <class Record>
Record* startLoadedRecord(Model& model, Record* created, const std::string& nameInFile) {
  if (created != nullptr) created->loadedName = nameInFile;
  model.movieModified = true;
  return created;
}

// The names loaded effects, events or actions are created under. The names
// the list holds are kept by key, so that a file of many records loads
// without a walk over the list for each of them.
template <class Record>
class UnclashedNames {
 public:
  explicit UnclashedNames(const RecordList<Record>& list) {
    for (const Record& record : list) taken_.insert(nameKey(record.name));
  }

  // The name for a record named so in the file; it is taken from then on.
  std::string operator()(const std::string& nameInFile, RandomSource& random) {
    std::string name =
        taken_.contains(nameKey(nameInFile)) ? std::to_string(random.next()) : nameInFile;
    taken_.insert(nameKey(withoutTrailingBlanks(name)));
    return name;
  }

 private:
  std::unordered_set<std::string> taken_;
};

}  // namespace vimbel
