#pragma once
// The help-and-hints window: at most one at a time. Asking for help again
// brings the open window to the top with the new caption and text; closing it
// forgets it, so the next request makes a new one.

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <string>

namespace vimbel::gui {

class HelpAndHintsWindow : public QDialog {
 public:
  // Shows the help with its caption and text (paragraphs separated by "\r").
  static HelpAndHintsWindow* show(const std::string& caption, const std::string& text);
  // The open help window, or null.
  static HelpAndHintsWindow* current();

  QString text() const { return text_->text(); }

 private:
  HelpAndHintsWindow();
  QLabel* text_;
};

}  // namespace vimbel::gui
