#pragma once
// The rules of the one Help-and-Hints window the program shows: a request
// creates it when none is open and otherwise brings the open one to the top;
// either way it then shows the request's caption and text. Closing it forgets
// it, so the next request creates a new one. The GUI keeps one of these
// beside its window.

#include <string>
#include <string_view>

namespace vimbel {

class HelpWindow {
 public:
  enum class Step { create, raise };

  // What the desktop must do with its window for this request.
  Step show(std::string caption, std::string text);
  // The window was closed (its Close button, Escape or destruction).
  void closed();

  bool isOpen() const { return open_; }
  const std::string& caption() const { return caption_; }
  const std::string& text() const { return text_; }

 private:
  bool open_ = false;
  std::string caption_;
  std::string text_;
};

// The help texts separate paragraphs with one carriage return; the text as the
// window shows it, with a line feed instead.
std::string helpTextForDisplay(std::string_view text);

}  // namespace vimbel
