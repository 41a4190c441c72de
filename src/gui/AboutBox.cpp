/*
 * Builds the About dialog: the program icon beside the version caption, with an OK button below.
 * showAboutBox creates one on the stack and runs it modally, returning once OK or the window's
 * close ends it.
 */
#include "gui/AboutBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/Artwork.h"

namespace vimbel::gui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About Tavro Vimbels"));
  auto* icon = new QLabel;
  icon->setPixmap(artwork(QStringLiteral("program-icon"), QSize(48, 48)));
  auto* version = new QLabel(QStringLiteral("Vimbel Version 1.0"));
  // Wide enough for the whole caption in the title bar.
  version->setMinimumWidth(220);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addSpacing(12);
  row->addWidget(version, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // The fixed-size constraint holds the dialog at its layout's size hint, so the user cannot
  // resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void showAboutBox(QWidget* parent) {
  AboutBox box(parent);
  box.exec();
}

}  // namespace vimbel::gui
