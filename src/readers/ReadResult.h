#pragma once
// What a reader of an outside file gives back: the value it read, or nothing,
// and the messages the user is to see about the file, in the order they arose.
// Readers show nothing themselves; their caller passes the messages to Ui
// (showReaderMessages), so that one reader serves the compiler, the editors
// and the fuzz targets alike.

#include <optional>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace vimbel {

struct ReaderMessage {
  enum class Kind { notice, error };
  Kind kind = Kind::notice;
  std::string text;
  std::string caption;
};

using ReaderMessages = std::vector<ReaderMessage>;

template <typename Value>
struct [[nodiscard]] ReadResult {
  std::optional<Value> value;
  ReaderMessages messages;

  explicit operator bool() const { return value.has_value(); }
  Value& operator*() { return *value; }
  const Value& operator*() const { return *value; }
  Value* operator->() { return &*value; }
  const Value* operator->() const { return &*value; }
};

// Shows the messages through Ui, in the order they were said.
void showReaderMessages(Ui& ui, const ReaderMessages& messages);

}  // namespace vimbel
