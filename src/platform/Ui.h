#pragma once
// The seam between the toolkit-free core and whatever shows messages and
// dialogs: the Qt GUI, the command-line program, or a scripted fake in tests.
// Every message of the program goes through here with its exact text and caption.

#include <optional>
#include <string>
#include <vector>

namespace vimbel {

enum class Answer { Yes, No, Cancel };
enum class AskButtons { YesNo, YesNoCancel };

struct RgbColour {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const RgbColour&) const = default;
};

// One entry of a file dialog's type list, e.g. {"Text Vimbel Files (*.tv3)", "*.tv3"}.
struct FileFilter {
  std::string description;
  std::string pattern;  // one or more patterns separated by ';'
};

struct FileDialogRequest {
  std::string title;
  std::vector<FileFilter> filters;
  std::string defaultExtension;  // without the dot; added when the user typed none
  std::string initialFolder;
  std::string initialName;
};

class Ui {
 public:
  virtual ~Ui() = default;

  // Information message box ("Notice" unless the text names another caption).
  virtual void notice(const std::string& text, const std::string& caption = "Notice") = 0;
  // Error message box.
  virtual void error(const std::string& text, const std::string& caption = "Error") = 0;
  // Question box; returns the button pressed (the default when nobody can answer).
  virtual Answer ask(const std::string& text, AskButtons buttons, Answer defaultAnswer,
                     const std::string& caption = "Question") = 0;
  // File dialogs: the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> openFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> saveFile(const FileDialogRequest& request) = 0;
  // Folder chooser: the chosen folder, or nothing when cancelled.
  virtual std::optional<std::string> chooseFolder(const std::string& title, const std::string& initialFolder) = 0;
  // Colour chooser: the chosen colour, or nothing when cancelled.
  virtual std::optional<RgbColour> chooseColour(const RgbColour& initial) = 0;
  // Shows a web address or local page in the desktop's browser.
  virtual void openAddress(const std::string& address) = 0;
};

}  // namespace vimbel
