/*
 * Implements the Ui of the command-line program by writing messages to a stream and answering
 * every dialog with cancel or its default.
 */
#include "app/StderrUi.h"

namespace vimbel {

// Flushing after each message makes it show at once even on a buffered stream.
void StderrUi::print(const std::string& caption, const std::string& text) {
  out_ << prefix_ << caption << ": " << text << '\n';
  out_.flush();
}

// A notice is counted even when quiet hides it.
void StderrUi::notice(const std::string& text, const std::string& caption) {
  ++messageCount_;
  if (!quiet_) print(caption, text);
}

// Errors print whether quiet or not.
void StderrUi::error(const std::string& text, const std::string& caption) {
  ++messageCount_;
  print(caption, text);
}

Answer StderrUi::ask(const std::string& text, AskButtons, Answer defaultAnswer,
                     const std::string& caption) {
  // Questions are not counted in messageCount.
  if (!quiet_) print(caption, text);
  return defaultAnswer;
}

std::optional<std::string> StderrUi::openFile(const FileDialogRequest&) { return std::nullopt; }

std::optional<std::string> StderrUi::saveFile(const FileDialogRequest&) { return std::nullopt; }

std::optional<std::string> StderrUi::chooseFolder(const std::string&, const std::string&) { return std::nullopt; }

std::optional<RgbColour> StderrUi::chooseColour(const RgbColour&) { return std::nullopt; }

// The address is printed rather than opened.
void StderrUi::openAddress(const std::string& address) { print("Address", address); }

}  // namespace vimbel
