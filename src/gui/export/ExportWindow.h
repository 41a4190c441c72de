#pragma once
// The Export dialog's window: PNG frames, an animated GIF or a video, where
// to (typed or chosen with Browse), and for a GIF whether all frames share
// one palette. Export draws the frames with a progress dialog that can be
// cancelled, and stays open.

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include "export/ExportDialog.h"

namespace vimbel::gui {

class ExportWindow : public QDialog {
 public:
  ExportWindow(exporting::ExportDialog& dialog, QWidget* parent);

 private:
  void readControls();
  void showFields();
  void exportWithProgress();

  exporting::ExportDialog& dialog_;
  QButtonGroup* kinds_;
  QLineEdit* target_;
  QCheckBox* sharedPalette_;
};

}  // namespace vimbel::gui
