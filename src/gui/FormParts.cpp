/*
 * Builds the small widgets the editor tabs share. Each function makes a new widget or layout
 * without a parent, and it belongs to whatever it is later added to. In toolGroup the ids are the
 * buttons' positions, so the alignment helpers can treat an alignment number as a button id.
 * linkPage passes the caller's bool and strings to FieldBindings by reference, and the page's
 * boxes show and change them.
 */
#include "gui/FormParts.h"

#include <QCheckBox>
#include <QToolButton>

#include "gui/Artwork.h"
#include "gui/FieldBindings.h"

namespace vimbel::gui {

QLineEdit* numberBox(const QString& name) {
  auto* box = new QLineEdit;
  box->setAccessibleName(name);
  box->setMaximumWidth(90);
  return box;
}

QWidget* page(QLayout* layout) {
  auto* widget = new QWidget;
  widget->setLayout(layout);
  return widget;
}

QGroupBox* groupOf(const QString& title, QLayout* content) {
  auto* group = new QGroupBox(title);
  group->setLayout(content);
  return group;
}

QFormLayout* form() {
  auto* layout = new QFormLayout;
  // Keeps number boxes at their narrow hint width. linkPage switches to ExpandingFieldsGrow so its
  // URL and target boxes stretch.
  layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  return layout;
}

QLabel* hint(const QString& text) {
  auto* label = new QLabel(text);
  label->setForegroundRole(QPalette::PlaceholderText);
  return label;
}

QButtonGroup* toolGroup(QObject* owner, QLayout* row,
                        const std::vector<std::pair<const char*, const char*>>& tools, bool exclusive) {
  auto* group = new QButtonGroup(owner);
  group->setExclusive(exclusive);
  // Ids follow the order of `tools`, 0, 1, 2 and so on. An alignment row must list its three tools
  // in the order of the alignment numbers.
  int id = 0;
  for (const auto& [picture, name] : tools) {
    auto* button = new QToolButton;
    button->setCheckable(true);
    button->setIcon(QIcon(artwork(QString::fromLatin1(picture), QSize(20, 20))));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(QString::fromLatin1(name));
    button->setAccessibleName(QString::fromLatin1(name));
    button->setAutoRaise(false);
    group->addButton(button, id++);
    row->addWidget(button);
  }
  return group;
}

void showAlignment(QButtonGroup* group, int alignment) {
  // For example, 0 checks button 0, 2 checks button 2, and 1, 5 or -1 check button 1. The group
  // needs buttons with ids 0 to 2.
  group->button(alignment == 0 ? 0 : alignment == 2 ? 2 : 1)->setChecked(true);
}

int pressedAlignment(const QButtonGroup* group, int previous) {
  // checkedId is -1 when no button is checked, for example in a non-exclusive group with every
  // button off, and then the previous alignment stays.
  return group->checkedId() >= 0 ? group->checkedId() : previous;
}

QWidget* linkPage(FieldBindings& bindings, bool& on, std::string& url, std::string& target,
                  const QString& urlExample) {
  QFormLayout* layout = form();
  layout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  auto* active = new QCheckBox(QStringLiteral("Link"));
  bindings.check(active, on);
  layout->addRow(active);
  auto* urlBox = new QLineEdit;
  urlBox->setAccessibleName(QStringLiteral("URL"));
  bindings.text(urlBox, url);
  layout->addRow(QStringLiteral("&URL"), urlBox);
  // The empty label puts the example under the URL box, lined up with the fields.
  layout->addRow(QString(), hint(urlExample));
  auto* targetBox = new QLineEdit;
  targetBox->setAccessibleName(QStringLiteral("Target Window"));
  bindings.text(targetBox, target);
  layout->addRow(QStringLiteral("Target &Window"), targetBox);
  layout->addRow(QString(), hint(QStringLiteral("( _blank, _top, _parent, or window name)")));
  return page(layout);
}

}  // namespace vimbel::gui
