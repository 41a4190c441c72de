/*
 * Passes each reader message to Ui in order, errors through ui.error and notices through
 * ui.notice, each with its caption.
 */
#include "readers/ReadResult.h"

namespace vimbel {

void showReaderMessages(Ui& ui, const ReaderMessages& messages) {
  for (const ReaderMessage& message : messages) {
    if (message.kind == ReaderMessage::Kind::error)
      ui.error(message.text, message.caption);
    else
      ui.notice(message.text, message.caption);
  }
}

}  // namespace vimbel
