#pragma once
// The Export dialog's window: PNG frames, an animated GIF, a video or an
// HTML5 banner, where to (typed or chosen with Browse), for a GIF whether all
// frames share one palette, and for a banner when it stops and which frame
// its back-up image shows. Export draws the frames with a progress dialog that can be
// cancelled, and stays open.

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "export/ExportDialog.h"

namespace vimbel::gui {

class ExportWindow : public QDialog {
 public:
  ExportWindow(exporting::ExportDialog& dialog, QWidget* parent);

 private:
  QLayout* bannerOptions();
  void readControls();
  void showFields();
  void exportWithProgress();

  exporting::ExportDialog& dialog_;
  QButtonGroup* kinds_;
  QLineEdit* target_;
  QCheckBox* sharedPalette_;
  QCheckBox* bannerStops_;
  QSpinBox* bannerSeconds_;
  QCheckBox* backupImage_;
  QSpinBox* backupFrame_;
  QComboBox* backupFormat_;
};

}  // namespace vimbel::gui
