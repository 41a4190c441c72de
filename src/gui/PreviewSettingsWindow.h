#pragma once
// The Preview Settings dialog's window: the preview file's name and folder, the
// browser choice and autosave, each click taking effect at once.

#include <QDialog>

#include "preview/PreviewSettingsDialog.h"

namespace vimbel::gui {

class PreviewSettingsWindow : public QDialog {
 public:
  PreviewSettingsWindow(PreviewSettingsDialog dialog, QWidget* parent);

 private:
  PreviewSettingsDialog dialog_;
};

}  // namespace vimbel::gui
