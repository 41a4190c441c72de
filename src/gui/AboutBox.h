#pragma once
// The About box that the launcher and every editor show modally.

#include <QDialog>

namespace vimbel::gui {

class AboutBox : public QDialog {
 public:
  explicit AboutBox(QWidget* parent);
};

void showAboutBox(QWidget* parent);

}  // namespace vimbel::gui
