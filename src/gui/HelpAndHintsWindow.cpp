/*
 * Puts the editors' HelpWindow rules in a Qt dialog. The rules decide whether a request needs a
 * new window and keep the caption and text, while openWindow tracks the one dialog. The dialog
 * deletes itself on close and its destructor tells the rules, so the QPointer drops to null and
 * the next show() builds a new window.
 */
#include "gui/HelpAndHintsWindow.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/HelpWindow.h"

namespace vimbel::gui {

namespace {
// Program-wide state shared by every call: one rules object and at most one window.
HelpWindow rules;
QPointer<HelpAndHintsWindow> openWindow;
}  // namespace

HelpAndHintsWindow::HelpAndHintsWindow() : text_(new QLabel) {
  // Deleting on close is what runs the destructor and nulls openWindow.
  setAttribute(Qt::WA_DeleteOnClose);
  text_->setWordWrap(true);
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  text_->setMinimumWidth(400);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole)->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addWidget(buttons);
}

// Closing (Close, Escape, the window's close) destroys the window, and the rules forget it.
HelpAndHintsWindow::~HelpAndHintsWindow() { rules.closed(); }

HelpAndHintsWindow* HelpAndHintsWindow::current() { return openWindow.data(); }

HelpAndHintsWindow* HelpAndHintsWindow::show(const std::string& caption, const std::string& text) {
  // A window is also made when the pointer has gone null, so a deleted dialog is never used.
  if (rules.show(caption, text) == HelpWindow::Step::create || !openWindow) openWindow = new HelpAndHintsWindow;
  HelpAndHintsWindow* window = openWindow.data();
  // Caption and text are read back from the rules, not from the arguments, and shown as
  // helpTextForDisplay returns them.
  window->setWindowTitle(QString::fromStdString(rules.caption()));
  window->text_->setText(QString::fromStdString(helpTextForDisplay(rules.text())));
  window->adjustSize();
  // Qualified because the static show hides the inherited one.
  window->QDialog::show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vimbel::gui
