/*
 * Gives a new object's look 0 kind 1; other looks keep 0.
 */
#include "model/ObjectRecord.h"

namespace vimbel {

ObjectRecord::ObjectRecord() { looks[0].kind = 1; }

}  // namespace vimbel
