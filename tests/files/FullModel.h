#pragma once
// A model for movie-file tests in which every saved field of every record
// kind holds a value other than its default, spread over records of every
// object kind, effect kind and background kind that saves fields of its own.

#include "model/Model.h"

namespace vimbel::test {

void buildFullModel(Model& model);

}  // namespace vimbel::test
