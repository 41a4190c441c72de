/*
 * Numbers characters 1, 2, 3 from one shared counter, and the reset starts again at 1.
 */
#include "swf/SwfTag.h"

namespace vimbel {

namespace {
std::uint16_t characterCounter = 0;
}  // namespace

std::uint16_t nextCharacterId() { return ++characterCounter; }

void resetCharacterIds() { characterCounter = 0; }

}  // namespace vimbel
