#pragma once
// Small pieces the editor windows build their tabs from: number boxes, form
// pages, grey hint lines and rows of picture tool buttons.

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <utility>
#include <vector>

namespace vimbel::gui {

class FieldBindings;

// A narrow box for a number; its accessible name lets tests and screen
// readers find it.
QLineEdit* numberBox(const QString& name);
// A tab page laid out by `layout`.
QWidget* page(QLayout* layout);
// A titled group box laid out by `content`.
QGroupBox* groupOf(const QString& title, QLayout* content);
// A form whose fields keep their natural width.
QFormLayout* form();
// A line of advice in the placeholder colour.
QLabel* hint(const QString& text);
// Checkable tool buttons with pictures of the artwork (name, tool tip), added
// to `row`; ids count from 0.
QButtonGroup* toolGroup(QObject* owner, QLayout* row,
                        const std::vector<std::pair<const char*, const char*>>& tools, bool exclusive);

// An alignment group of three: 0 shows the first button, 2 the last and any
// other value the middle one.
void showAlignment(QButtonGroup* group, int alignment);
// The position of the pressed button, or previous when none is.
int pressedAlignment(const QButtonGroup* group, int previous);

// The Link tab: the "Link" check box, the URL with an example line and the
// target window with its hint.
QWidget* linkPage(FieldBindings& bindings, bool& on, std::string& url, std::string& target,
                  const QString& urlExample);

}  // namespace vimbel::gui
