#pragma once
// A reader's result with what it said passed to a Ui, as the compiler and the
// editors pass it on, so that tests check the texts and captions the user sees.

#include "readers/ReadResult.h"

namespace vimbel::test {

template <typename Result>
Result shown(Ui& ui, Result result) {
  showReaderMessages(ui, result.messages);
  return result;
}

}  // namespace vimbel::test
