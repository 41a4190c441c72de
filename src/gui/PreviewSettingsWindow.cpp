/*
 * Builds the Preview Settings dialog around a PreviewSettingsDialog that it holds by value. It
 * shows two read-only boxes for the preview's name and folder and two radio groups whose clicks
 * call the held dialog's choose methods directly. OK and Cancel only close the window, and Help
 * opens the shared help window with the dialog's own title and text.
 */
#include "gui/PreviewSettingsWindow.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/HelpAndHintsWindow.h"

namespace vimbel::gui {

namespace {

QLineEdit* readOnlyBox(const std::string& text) {
  auto* box = new QLineEdit(QString::fromStdString(text));
  box->setReadOnly(true);
  box->setMinimumWidth(300);
  return box;
}

// Two radio buttons in a group box; a click calls choose with 0 or 1.
QGroupBox* choiceGroup(const QString& title, const QString& first, const QString& second, int current,
                       std::function<void(int)> choose) {
  auto* group = new QGroupBox(title);
  auto* buttons = new QButtonGroup(group);
  auto* layout = new QVBoxLayout(group);
  int id = 0;
  for (const QString& label : {first, second}) {
    auto* radio = new QRadioButton(label);
    // A current value outside 0 and 1 leaves both radios unchecked.
    radio->setChecked(id == current);
    buttons->addButton(radio, id++);
    layout->addWidget(radio);
  }
  // The group is the connection's context, so clicks stop reaching choose once the group is
  // destroyed.
  QObject::connect(buttons, &QButtonGroup::idClicked, group, std::move(choose));
  return group;
}

}  // namespace

PreviewSettingsWindow::PreviewSettingsWindow(PreviewSettingsDialog dialog, QWidget* parent)
    : QDialog(parent), dialog_(std::move(dialog)) {
  setWindowTitle(QStringLiteral("Preview Settings"));
  auto* files = new QFormLayout;
  files->addRow(QStringLiteral("Preview Name:"), readOnlyBox(dialog_.previewName()));
  files->addRow(QStringLiteral("Preview Directory:"), readOnlyBox(dialog_.previewFolder()));

  // Ids follow the label order, so the first browser label is choice 0 and the second is choice 1.
  auto* browser = choiceGroup(QStringLiteral("Browser"), QStringLiteral("&Netscape"),
                              QStringLiteral("&Internet Explorer"), dialog_.browserChoice(),
                              [this](int choice) { dialog_.chooseBrowser(choice); });
  // OFF has id 0 and ON has id 1, so the clicked id is the new autosave value itself.
  auto* autosave = choiceGroup(QStringLiteral("AutoSave Tavro File on Preview"), QStringLiteral("O&FF"),
                               QStringLiteral("O&N"), dialog_.autosave(),
                               [this](int on) { dialog_.chooseAutosave(on); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this,
          [] { HelpAndHintsWindow::show(PreviewSettingsDialog::helpTitle, PreviewSettingsDialog::helpText); });

  auto* choices = new QHBoxLayout;
  choices->addWidget(browser);
  choices->addWidget(autosave);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(files);
  layout->addLayout(choices);
  layout->addWidget(buttons);
  // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace vimbel::gui
