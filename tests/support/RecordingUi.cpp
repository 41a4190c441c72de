/*
 * Implements each Ui call by appending a RecordedMessage of its kind. Calls that return a choice
 * then take the next scripted answer from their own queue. When a queue is empty, ask gives the
 * caller's default answer and each dialog gives an empty optional, standing for cancelled. File
 * dialogs also keep the whole request in fileRequests.
 */
#include "support/RecordingUi.h"

namespace vimbel::test {

namespace {
// Each scripted answer is consumed once, in the order it was queued.
template <typename T>
T takeFront(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T value = queue.front();
  queue.pop_front();
  return value;
}
}  // namespace

void RecordingUi::notice(const std::string& text, const std::string& caption) {
  messages.push_back({"notice", caption, text});
}

void RecordingUi::error(const std::string& text, const std::string& caption) {
  messages.push_back({"error", caption, text});
}

Answer RecordingUi::ask(const std::string& text, AskButtons, Answer defaultAnswer,
                        const std::string& caption) {
  messages.push_back({"ask", caption, text});
  return takeFront(answers, defaultAnswer);
}

std::optional<std::string> RecordingUi::openFile(const FileDialogRequest& request) {
  // For file dialogs, the caption field holds the dialog title and the text field holds the
  // initial name.
  messages.push_back({"open", request.title, request.initialName});
  fileRequests.push_back(request);
  return takeFront(openResults, std::optional<std::string>{});
}

std::optional<std::string> RecordingUi::saveFile(const FileDialogRequest& request) {
  messages.push_back({"save", request.title, request.initialName});
  fileRequests.push_back(request);
  return takeFront(saveResults, std::optional<std::string>{});
}

std::optional<std::string> RecordingUi::chooseFolder(const std::string& title, const std::string& initialFolder) {
  messages.push_back({"folder", title, initialFolder});
  return takeFront(folderResults, std::optional<std::string>{});
}

// The initial colour is not recorded, so caption and text are empty.
std::optional<RgbColour> RecordingUi::chooseColour(const RgbColour&) {
  messages.push_back({"colour", "", ""});
  return takeFront(colourResults, std::optional<RgbColour>{});
}

void RecordingUi::openAddress(const std::string& address) {
  messages.push_back({"address", "", address});
}

// For example, after notice("a", "") and error("b", ""), texts("notice") gives {"a"}.
std::vector<std::string> RecordingUi::texts(const std::string& kind) const {
  std::vector<std::string> result;
  for (const auto& message : messages)
    if (message.kind == kind) result.push_back(message.text);
  return result;
}

}  // namespace vimbel::test
