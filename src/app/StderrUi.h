#pragma once
// The Ui of the command-line program: messages go to a stream (stderr) as
// "Caption: text", questions take their default answer, and dialogs are
// cancelled, since nobody is there to answer them.

#include <iostream>
#include <ostream>

#include "platform/Ui.h"

namespace vimbel {

class StderrUi : public Ui {
 public:
  explicit StderrUi(std::ostream& out = std::cerr) : out_(out) {}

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
};

}  // namespace vimbel
