#pragma once
// The Ui of the command-line program: messages go to a stream (stderr) as
// "PREFIX Caption: text", questions take their default answer, and dialogs are
// cancelled, since nobody is there to answer them. Quiet leaves errors only.

#include <iostream>
#include <ostream>
#include <string>
#include <utility>

#include "platform/Ui.h"

namespace vimbel {

class StderrUi : public Ui {
 public:
  explicit StderrUi(std::ostream& out = std::cerr, std::string prefix = "") : out_(out), prefix_(std::move(prefix)) {}

  void setQuiet(bool quiet) { quiet_ = quiet; }
  // The notices and errors told so far, shown or not.
  int messageCount() const { return messageCount_; }

  void notice(const std::string& text, const std::string& caption) override;
  void error(const std::string& text, const std::string& caption) override;
  Answer ask(const std::string& text, AskButtons buttons, Answer defaultAnswer,
             const std::string& caption) override;
  std::optional<std::string> openFile(const FileDialogRequest& request) override;
  std::optional<std::string> saveFile(const FileDialogRequest& request) override;
  std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) override;
  std::optional<RgbColour> chooseColour(const RgbColour& initial) override;
  void openAddress(const std::string& address) override;

 private:
  void print(const std::string& caption, const std::string& text);

  std::ostream& out_;
  std::string prefix_;
  bool quiet_ = false;
  int messageCount_ = 0;
};

}  // namespace vimbel
