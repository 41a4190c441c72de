#pragma once
// The Ui of the desktop program: Qt message boxes with the caption, icon and
// buttons each message asks for, Qt file dialogs with the type filters, the
// Qt colour dialog and the desktop's browser.

#include <QPointer>
#include <QWidget>

#include "platform/Ui.h"

namespace vimbel::gui {

class QtUi : public Ui {
 public:
  // Dialogs are shown over the active window, or over the fallback owner when none is active.
  void setFallbackOwner(QWidget* owner) { fallbackOwner_ = owner; }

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
  QWidget* owner() const;
  std::optional<std::string> runFileDialog(const FileDialogRequest& request, bool saving);

  QPointer<QWidget> fallbackOwner_;
};

// The text of the error shown when no browser can be started.
extern const char* const noBrowserText;

}  // namespace vimbel::gui
