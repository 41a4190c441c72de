#pragma once
// The help-and-hints window: at most one at a time. Asking for help again
// brings the open window to the top with the new caption and text; closing it
// forgets it, so the next request makes a new one.

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <string>

namespace vimbel::gui {

class HelpWindow : public QDialog {
 public:
  // Shows the help with its caption and text (paragraphs separated by "\r").
  static HelpWindow* show(const std::string& caption, const std::string& text);
  // The open help window, or null.
  static HelpWindow* current();

  QString text() const { return text_->text(); }

 private:
  HelpWindow();
  QLabel* text_;
};

}  // namespace vimbel::gui
