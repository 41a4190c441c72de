#pragma once
// The Help-and-Hints window, following the one-window rules of the editors'
// HelpWindow: a request makes the window when none is open and otherwise
// brings the open one to the top, with the request's caption and text.

#include <QDialog>
#include <QLabel>
#include <string>

namespace vimbel::gui {

class HelpAndHintsWindow : public QDialog {
 public:
  // Shows the help with its caption and text (paragraphs separated by "\r").
  static HelpAndHintsWindow* show(const std::string& caption, const std::string& text);
  // The open help window, or null.
  static HelpAndHintsWindow* current();

  QString text() const { return text_->text(); }
  ~HelpAndHintsWindow() override;

 private:
  HelpAndHintsWindow();
  QLabel* text_;
};

}  // namespace vimbel::gui
