#pragma once
// One state of an editor as its edit history keeps it: the editor's fields
// (its own plain value type) and the model's records.

#include <any>

#include "editors/history/ModelSnapshot.h"

namespace vimbel {

struct EditorSnapshot {
  std::any fields;
  ModelSnapshot model;
};

}  // namespace vimbel
