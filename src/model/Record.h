#pragma once
// The common base of the six record kinds of the movie model. Records are owned
// by the registries of Model and destroyed through the virtual destructor.

#include <string>

namespace vimbel {

class Record {
 public:
  virtual ~Record() = default;

  // Free text chosen by the editors; compared with sameName().
  std::string name;
};

}  // namespace vimbel
