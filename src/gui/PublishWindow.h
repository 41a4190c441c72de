#pragma once
// The Publish dialog's window: name, folder (typed or chosen with Browse),
// the kind of files, Protect, Loop and Menu; Publish writes the files and
// stays open and shows the size and length of the SWF it wrote (a banner past
// the common ad limits is warned of there); Close keeps the settings in the movie.

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "preview/PublishDialog.h"

namespace vimbel::gui {

class PublishWindow : public QDialog {
 public:
  PublishWindow(PublishDialog& dialog, QWidget* parent);

  void done(int result) override;

 private:
  void readControls();
  void showFields();
  void showPublished();

  PublishDialog& dialog_;
  QLineEdit* name_;
  QLineEdit* folder_;
  QButtonGroup* kinds_;
  QCheckBox* protect_;
  QCheckBox* loop_;
  QCheckBox* menu_;
  QCheckBox* webPlayer_;
  QLabel* published_;
  QLabel* limitWarning_;
};

}  // namespace vimbel::gui
