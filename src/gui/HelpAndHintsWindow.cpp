#include "gui/HelpAndHintsWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vimbel::gui {

namespace {
QPointer<HelpAndHintsWindow> openWindow;
}

HelpAndHintsWindow::HelpAndHintsWindow() : text_(new QLabel) {
  setAttribute(Qt::WA_DeleteOnClose);
  text_->setWordWrap(true);
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  text_->setMinimumWidth(380);
  auto* buttons = new QDialogButtonBox;
  buttons->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole)->setDefault(true);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addWidget(buttons);
}

HelpAndHintsWindow* HelpAndHintsWindow::current() { return openWindow.data(); }

HelpAndHintsWindow* HelpAndHintsWindow::show(const std::string& caption, const std::string& text) {
  if (!openWindow) openWindow = new HelpAndHintsWindow;
  HelpAndHintsWindow* window = openWindow.data();
  window->setWindowTitle(QString::fromStdString(caption));
  QString paragraphs = QString::fromStdString(text);
  paragraphs.replace(QChar('\r'), QStringLiteral("\n"));
  window->text_->setText(paragraphs);
  window->adjustSize();
  window->QDialog::show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace vimbel::gui
