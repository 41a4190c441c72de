/*
 * Builds the Export window over an ExportDialog, which holds every setting in its fields and does
 * the choosing, browsing and exporting. Each user action follows the same order: readControls
 * copies the controls into the fields, the dialog acts on them, and showFields writes every
 * control back. This way whatever the dialog changes appears at once, and nothing typed is lost.
 * showFields also enables the palette box only for a GIF and the five banner options only for
 * HTML5. Export runs on this thread under a progress dialog and leaves the window open.
 */
#include "gui/export/ExportWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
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
      sharedPalette_(new QCheckBox(QStringLiteral("One &palette for all frames"))),
      bannerStops_(new QCheckBox(QStringLiteral("&Stop after"))), bannerSeconds_(new QSpinBox),
      backupImage_(new QCheckBox(QStringLiteral("Back-up &image of frame"))), backupFrame_(new QSpinBox),
      backupFormat_(new QComboBox) {
  setWindowTitle(QStringLiteral("Export"));
  target_->setMinimumWidth(360);
  target_->setObjectName(QStringLiteral("target"));

  auto* kindsLayout = new QVBoxLayout;
  // Each radio button's id in the group is its ExportKind's integer value, so showFields and the
  // idClicked handler convert between the two by casting.
  const std::pair<ExportKind, const char*> kinds[] = {{ExportKind::pngFrames, "&PNG frames, one file each"},
                                                      {ExportKind::gif, "Animated &GIF"},
                                                      {ExportKind::video, "&Video (WebM or MP4)"},
                                                      {ExportKind::html5, "&HTML5 banner (ZIP)"}};
  for (const auto& [kind, label] : kinds) {
    auto* radio = new QRadioButton(QString::fromLatin1(label));
    kinds_->addButton(radio, static_cast<int>(kind));
    kindsLayout->addWidget(radio);
  }
  sharedPalette_->setToolTip(QStringLiteral("Smaller files and no colour flicker; one palette per frame keeps "
                                            "colours closer"));
  kindsLayout->addWidget(sharedPalette_);
  kindsLayout->addLayout(bannerOptions());
  // readControls must run first because showFields rewrites every control from the fields; without
  // it, a path typed just before switching kind would be replaced by the old one.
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
  // Same read, act, show order as the kind buttons, so browse sees the typed target and the chosen
  // path lands in the box afterwards.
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

QLayout* ExportWindow::bannerOptions() {
  // These ranges bound what readControls can store: 1 to 3600 seconds and frames 1 to 99999. A
  // field value outside them is clamped when showFields calls setValue.
  bannerSeconds_->setRange(1, 3600);
  bannerSeconds_->setSuffix(QStringLiteral(" seconds"));
  bannerStops_->setToolTip(QStringLiteral("Ad networks ask that an animation stops within 30 seconds"));
  backupFrame_->setRange(1, 99999);
  backupImage_->setToolTip(QStringLiteral("A still picture written beside the banner, which networks show where "
                                          "HTML5 cannot play"));
  // Item data is the BackupFormat's integer value, which readControls casts back and showFields
  // looks up with findData.
  backupFormat_->addItem(QStringLiteral("PNG"), static_cast<int>(exporting::BackupFormat::png));
  backupFormat_->addItem(QStringLiteral("JPEG"), static_cast<int>(exporting::BackupFormat::jpeg));
  auto* grid = new QGridLayout;
  grid->setContentsMargins(20, 0, 0, 0);
  grid->addWidget(bannerStops_, 0, 0);
  grid->addWidget(bannerSeconds_, 0, 1);
  grid->addWidget(backupImage_, 1, 0);
  grid->addWidget(backupFrame_, 1, 1);
  grid->addWidget(backupFormat_, 1, 2);
  return grid;
}

void ExportWindow::readControls() {
  exporting::ExportFields& fields = dialog_.fields;
  fields.target = target_->text().toStdString();
  fields.sharedPalette = sharedPalette_->isChecked();
  fields.bannerStops = bannerStops_->isChecked();
  fields.bannerSeconds = bannerSeconds_->value();
  fields.backupImage = backupImage_->isChecked();
  fields.backupFrame = backupFrame_->value();
  fields.backupFormat = static_cast<exporting::BackupFormat>(backupFormat_->currentData().toInt());
}

void ExportWindow::showFields() {
  const exporting::ExportFields& fields = dialog_.fields;
  // button returns null when no radio carries that id, and then no kind is checked.
  if (QAbstractButton* kind = kinds_->button(static_cast<int>(fields.kind))) kind->setChecked(true);
  target_->setText(QString::fromStdString(fields.target));
  sharedPalette_->setChecked(fields.sharedPalette);
  sharedPalette_->setEnabled(fields.kind == ExportKind::gif);
  bannerStops_->setChecked(fields.bannerStops);
  bannerSeconds_->setValue(fields.bannerSeconds);
  backupImage_->setChecked(fields.backupImage);
  backupFrame_->setValue(fields.backupFrame);
  // findData gives -1 for a format with no item, which leaves the list with no current entry.
  backupFormat_->setCurrentIndex(backupFormat_->findData(static_cast<int>(fields.backupFormat)));
  const bool banner = fields.kind == ExportKind::html5;
  for (QWidget* option : std::initializer_list<QWidget*>{bannerStops_, bannerSeconds_, backupImage_, backupFrame_,
                                                         backupFormat_}) {
    option->setEnabled(banner);
  }
}

void ExportWindow::exportWithProgress() {
  readControls();
  // A range of 0 to 0 shows a busy bar until the first callback sets the real total; minimum
  // duration 0 drops Qt's usual wait before the dialog appears.
  QProgressDialog progress(QStringLiteral("Exporting the movie..."), QStringLiteral("&Cancel"), 0, 0, this);
  progress.setWindowTitle(QStringLiteral("Export"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  // The export runs on this thread, so processEvents inside the callback is what repaints the bar
  // and lets a Cancel click register. The callback returns false once Cancel has been pressed. For
  // example, done 12 of total 40 shows 30%.
  dialog_.exportMovie([&progress](int done, int total) {
    progress.setMaximum(total);
    progress.setValue(done);
    QApplication::processEvents();
    return !progress.wasCanceled();
  });
  // reset hides the progress dialog before showFields shows whatever the export left in the
  // fields.
  progress.reset();
  showFields();
}

}  // namespace vimbel::gui
