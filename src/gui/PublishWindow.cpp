/*
 * Builds the Publish window over a PublishDialog that it borrows by reference. readControls copies
 * every control into the dialog's fields and program settings, and showFields copies them back.
 * Each command runs readControls, then the dialog's operation, then showFields, so typed edits
 * reach the operation and its changes reach the screen. showPublished fills the result line and
 * the ad limit warning, hiding each when it is empty. The web player option is offered only when a
 * web player folder is found.
 */
#include "gui/PublishWindow.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "app/InstallFolder.h"
#include "app/Settings.h"
#include "app/WebPlayerFolder.h"
#include "gui/Artwork.h"
#include "gui/HelpAndHintsWindow.h"
#include "gui/FormParts.h"
#include "gui/OpenButton.h"

namespace vimbel::gui {

namespace {

constexpr const char* webPlayerKey = "publish/includeWebPlayer";

}  // namespace

PublishWindow::PublishWindow(PublishDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog), name_(new QLineEdit), folder_(new QLineEdit),
      kinds_(new QButtonGroup(this)), protect_(new QCheckBox(QStringLiteral("P&rotect"))),
      loop_(new QCheckBox(QStringLiteral("&Loop"))), menu_(new QCheckBox(QStringLiteral("&Menu"))),
      webPlayer_(new QCheckBox(QStringLiteral("Include a &web player"))) {
  setWindowTitle(QStringLiteral("Publish"));
  name_->setMinimumWidth(320);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(name_);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(folder_, 1);
  auto* browse = makeOpenButton();
  browse->setToolTip(QStringLiteral("Browse for the published file's name and folder"));
  folderRow->addWidget(browse);
  connect(browse, &QAbstractButton::clicked, this, [this] {
    readControls();
    dialog_.browse();
    showFields();
  });
  // Leaving the folder box runs the same read, act and show round as Browse.
  connect(folder_, &QLineEdit::editingFinished, this, [this] {
    readControls();
    dialog_.leaveFolderEdit();
    showFields();
  });

  auto* kindsLayout = new QVBoxLayout;
  int kind = 0;
  for (const char* label : {"Macromedia Flash (&SWF)", "Macromedia Flash (SWF) and &HTML",
                            "Macromedia Flash (SWF) and Page Loom (.pl&ao)"}) {
    auto* radio = new QRadioButton(QString::fromLatin1(label));
    kinds_->addButton(radio, kind++);
    kindsLayout->addWidget(radio);
  }
  // Ids 0, 1 and 2 follow the label order, and a click passes to chooseKind at once.
  connect(kinds_, &QButtonGroup::idClicked, this, [this](int chosen) { dialog_.chooseKind(chosen); });
  // The option is the program's preference, not the movie's: it stays in
  // QSettings (~/.config/vimbel), never in the movie file or tavro.ini.
  Settings& program = dialog_.programSettings();
  const auto installed = findWebPlayerFolder(InstallEnvironment::ofProcess());
  // When no folder is found, the recorded folder is emptied.
  program.webPlayerFolder = installed ? installed->string() : std::string();
  // This is true only when a folder was found and the stored preference, which defaults to false
  // when never stored, is on.
  program.includeWebPlayer = installed && QSettings().value(webPlayerKey, false).toBool();
  if (!installed) {
    webPlayer_->setText(QStringLiteral("Include a web player (not installed)"));
    // A disabled box is skipped by readControls, so the stored preference is left as it was.
    webPlayer_->setEnabled(false);
  }
  webPlayer_->setToolTip(QStringLiteral("Copies a web player beside the page, so that today's browsers play the movie"));
  kindsLayout->addWidget(webPlayer_);

  auto* swfLayout = new QVBoxLayout;
  for (QCheckBox* box : {protect_, loop_, menu_}) swfLayout->addWidget(box);

  auto* buttons = new QDialogButtonBox;
  QPushButton* publish = buttons->addButton(QStringLiteral("&Publish"), QDialogButtonBox::ApplyRole);
  publish->setDefault(true);
  buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);
  buttons->addButton(QDialogButtonBox::Help);
  connect(publish, &QPushButton::clicked, this, [this] {
    readControls();
    dialog_.publish();
    // showFields comes before showPublished, so the fields and then the result line and warning
    // all show the outcome of this publish.
    showFields();
    showPublished();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this,
          [] { HelpAndHintsWindow::show(PublishDialog::helpTitle, PublishDialog::helpText); });

  auto* settings = new QHBoxLayout;
  settings->addWidget(groupOf(QStringLiteral("Export Files"), kindsLayout), 1);
  settings->addWidget(groupOf(QStringLiteral("SWF Settings"), swfLayout));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(groupOf(QStringLiteral("Publish Name"), nameRow));
  layout->addWidget(groupOf(QStringLiteral("Publish Folder"), folderRow));
  layout->addLayout(settings);
  // Both labels must exist before showFields and showPublished run at the end of the constructor.
  published_ = new QLabel;
  published_->setAccessibleName(QStringLiteral("Published movie"));
  limitWarning_ = new QLabel;
  limitWarning_->setAccessibleName(QStringLiteral("Ad limit warning"));
  limitWarning_->setWordWrap(true);
  limitWarning_->setStyleSheet(QStringLiteral("QLabel { color: #a04000; font-weight: bold; }"));
  layout->addWidget(published_);
  layout->addWidget(limitWarning_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  showFields();
  showPublished();
}

void PublishWindow::showPublished() {
  const std::optional<PublishedMovie>& published = dialog_.published();
  // With nothing published yet, the label gets empty text and is hidden.
  published_->setText(published ? QString::fromStdString(publishedMovieText(*published)) : QString());
  published_->setVisible(published.has_value());
  const QString warning = QString::fromStdString(dialog_.limitWarning());
  limitWarning_->setText(warning);
  limitWarning_->setVisible(!warning.isEmpty());
}

void PublishWindow::readControls() {
  PublishSettings& fields = dialog_.fields;
  fields.publishName = name_->text().toStdString();
  fields.publishFolder = folder_->text().toStdString();
  // checkedId is -1 when no radio is checked, and in that case the stored kind is kept.
  if (kinds_->checkedId() >= 0) fields.publishKind = kinds_->checkedId();
  // Each check box is stored as 1 or 0.
  fields.protect = protect_->isChecked() ? 1 : 0;
  fields.htmlLoop = loop_->isChecked() ? 1 : 0;
  fields.htmlMenu = menu_->isChecked() ? 1 : 0;
  if (webPlayer_->isEnabled()) {
    dialog_.programSettings().includeWebPlayer = webPlayer_->isChecked();
    QSettings().setValue(webPlayerKey, webPlayer_->isChecked());
  }
}

void PublishWindow::showFields() {
  const PublishSettings& fields = dialog_.fields;
  name_->setText(QString::fromStdString(fields.publishName));
  folder_->setText(QString::fromStdString(fields.publishFolder));
  // button returns null for a kind that has no radio, and then the radios are left as they are.
  if (QAbstractButton* kind = kinds_->button(fields.publishKind)) kind->setChecked(true);
  // Any stored value other than 1 shows as unchecked.
  protect_->setChecked(fields.protect == 1);
  loop_->setChecked(fields.htmlLoop == 1);
  menu_->setChecked(fields.htmlMenu == 1);
  webPlayer_->setChecked(dialog_.programSettings().includeWebPlayer);
}

// Close, Escape and the window's close button all keep the settings in the movie.
void PublishWindow::done(int result) {
  // The controls are read first, so close receives the last edits before the window shuts.
  readControls();
  dialog_.close();
  QDialog::done(result);
}

}  // namespace vimbel::gui
