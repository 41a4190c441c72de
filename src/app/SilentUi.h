#pragma once
// A Ui that swallows every message and cancels every dialog, for the fuzz
// targets and the benchmarks.

#include "platform/Ui.h"

namespace vimbel {

class SilentUi : public Ui {
 public:
  void notice(const std::string&, const std::string&) override {}
  void error(const std::string&, const std::string&) override {}
  Answer ask(const std::string&, AskButtons, Answer defaultAnswer, const std::string&) override {
    return defaultAnswer;
  }
  std::optional<std::string> openFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> saveFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> chooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
  std::optional<RgbColour> chooseColour(const RgbColour&) override { return std::nullopt; }
  void openAddress(const std::string&) override {}
};

}  // namespace vimbel
