#pragma once
// A Ui for tests: records every message and dialog, and answers from scripts
// (falling back to the question's default and to "cancelled").

#include <deque>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace vimbel::test {

struct RecordedMessage {
  std::string kind;  // "notice", "error", "ask", "open", "save", "folder", "colour", "address"
  std::string caption;
  std::string text;
  bool operator==(const RecordedMessage&) const = default;
};

class RecordingUi : public Ui {
 public:
  std::vector<RecordedMessage> messages;
  std::vector<FileDialogRequest> fileRequests;
  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> openResults;
  std::deque<std::optional<std::string>> saveResults;
  std::deque<std::optional<std::string>> folderResults;
  std::deque<std::optional<RgbColour>> colourResults;

  void notice(const std::string& text, const std::string& caption) override;
  void error(const std::string& text, const std::string& caption) override;
  Answer ask(const std::string& text, AskButtons buttons, Answer defaultAnswer,
             const std::string& caption) override;
  std::optional<std::string> openFile(const FileDialogRequest& request) override;
  std::optional<std::string> saveFile(const FileDialogRequest& request) override;
  std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) override;
  std::optional<RgbColour> chooseColour(const RgbColour& initial) override;
  void openAddress(const std::string& address) override;

  // The texts of the messages of one kind, in order.
  std::vector<std::string> texts(const std::string& kind) const;
};

}  // namespace vimbel::test
