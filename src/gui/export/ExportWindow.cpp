#include "gui/export/ExportWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/FormParts.h"
#include "gui/OpenButton.h"

namespace vimbel::gui {

using exporting::ExportKind;

ExportWindow::ExportWindow(exporting::ExportDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog), kinds_(new QButtonGroup(this)), target_(new QLineEdit),
      sharedPalette_(new QCheckBox(QStringLiteral("One &palette for all frames"))) {
  setWindowTitle(QStringLiteral("Export"));
  target_->setMinimumWidth(360);

  auto* kindsLayout = new QVBoxLayout;
  const std::pair<ExportKind, const char*> kinds[] = {{ExportKind::pngFrames, "&PNG frames, one file each"},
                                                      {ExportKind::gif, "Animated &GIF"},
                                                      {ExportKind::video, "&Video (WebM or MP4)"}};
  for (const auto& [kind, label] : kinds) {
    auto* radio = new QRadioButton(QString::fromLatin1(label));
    kinds_->addButton(radio, static_cast<int>(kind));
    kindsLayout->addWidget(radio);
  }
  sharedPalette_->setToolTip(QStringLiteral("Smaller files and no colour flicker; one palette per frame keeps "
                                            "colours closer"));
  kindsLayout->addWidget(sharedPalette_);
  connect(kinds_, &QButtonGroup::idClicked, this, [this](int chosen) {
    readControls();
    dialog_.chooseKind(static_cast<ExportKind>(chosen));
    showFields();
  });

  auto* targetRow = new QHBoxLayout;
  targetRow->addWidget(target_, 1);
  auto* browse = makeOpenButton();
  browse->setToolTip(QStringLiteral("Browse for the file or folder to export to"));
  targetRow->addWidget(browse);
  connect(browse, &QAbstractButton::clicked, this, [this] {
    readControls();
    dialog_.browse();
    showFields();
  });

  auto* buttons = new QDialogButtonBox;
  QPushButton* exportButton = buttons->addButton(QStringLiteral("&Export"), QDialogButtonBox::ApplyRole);
  exportButton->setDefault(true);
  buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
  connect(exportButton, &QPushButton::clicked, this, &ExportWindow::exportWithProgress);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groupOf(QStringLiteral("Export As"), kindsLayout));
  layout->addWidget(groupOf(QStringLiteral("Export To"), targetRow));
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  showFields();
}

void ExportWindow::readControls() {
  dialog_.fields.target = target_->text().toStdString();
  dialog_.fields.sharedPalette = sharedPalette_->isChecked();
}

void ExportWindow::showFields() {
  const exporting::ExportFields& fields = dialog_.fields;
  if (QAbstractButton* kind = kinds_->button(static_cast<int>(fields.kind))) kind->setChecked(true);
  target_->setText(QString::fromStdString(fields.target));
  sharedPalette_->setChecked(fields.sharedPalette);
  sharedPalette_->setEnabled(fields.kind == ExportKind::gif);
}

void ExportWindow::exportWithProgress() {
  readControls();
  QProgressDialog progress(QStringLiteral("Exporting the movie..."), QStringLiteral("&Cancel"), 0, 0, this);
  progress.setWindowTitle(QStringLiteral("Export"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  dialog_.exportMovie([&progress](int done, int total) {
    progress.setMaximum(total);
    progress.setValue(done);
    QApplication::processEvents();
    return !progress.wasCanceled();
  });
  progress.reset();
  showFields();
}

}  // namespace vimbel::gui
