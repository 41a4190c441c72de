/*
 * Implements Ui with Qt: modal message boxes and questions, file and folder dialogs, the colour
 * dialog, and opening addresses in the desktop's browser. Every dialog is parented through
 * owner(), and every std::string crosses into Qt through qt(). Message texts also have their
 * carriage returns turned into line breaks.
 */
#include "gui/QtUi.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace vimbel::gui {

const char* const noBrowserText = "Couldn't find Netscape or Internet Explorer on your computer";

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The system's texts separate paragraphs with a carriage return alone.
QString messageText(const std::string& text) {
  QString result = qt(text);
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Pairs are replaced before lone returns, which would otherwise turn each pair into two breaks.
  // For example, "a\r\nb\rc" ends as "a\nb\nc".
  result.replace(QChar('\r'), QChar('\n'));
  return result;
}

void showMessage(QWidget* owner, QMessageBox::Icon icon, const std::string& caption,
                 const std::string& text) {
  QMessageBox box(icon, qt(caption), messageText(text), QMessageBox::Ok, owner);
  box.exec();
}

// "Text Vimbel Files (*.tv3)" stays as it is; "All Files *.*" gets its patterns
// in brackets, which is where Qt reads them from.
QString filterText(const FileFilter& filter) {
  QString patterns = qt(filter.pattern);
  // Semicolons separate patterns in a filter, but Qt wants spaces, so "*.bmp;*.png" is written out
  // as "(*.bmp *.png)".
  patterns.replace(QChar(';'), QChar(' '));
  return qt(filter.description) + QStringLiteral(" (") + patterns + QStringLiteral(")");
}

}  // namespace

QWidget* QtUi::owner() const {
  if (QWidget* active = QApplication::activeWindow()) return active;
  // QPointer turns null once the fallback widget is destroyed, so the dialog then has no owner.
  return fallbackOwner_.data();
}

void QtUi::notice(const std::string& text, const std::string& caption) {
  showMessage(owner(), QMessageBox::Information, caption, text);
}

void QtUi::error(const std::string& text, const std::string& caption) {
  showMessage(owner(), QMessageBox::Critical, caption, text);
}

Answer QtUi::ask(const std::string& text, AskButtons buttons, Answer defaultAnswer,
                 const std::string& caption) {
  QMessageBox::StandardButtons shown = QMessageBox::Yes | QMessageBox::No;
  // Yes and No are always shown, and Cancel is added only for YesNoCancel.
  if (buttons == AskButtons::YesNoCancel) shown |= QMessageBox::Cancel;
  QMessageBox box(QMessageBox::Question, qt(caption), messageText(text), shown, owner());
  const auto standardOf = [](Answer answer) {
    switch (answer) {
      case Answer::Yes: return QMessageBox::Yes;
      case Answer::No: return QMessageBox::No;
      case Answer::Cancel: return QMessageBox::Cancel;
    }
    return QMessageBox::No;
  };
  box.setDefaultButton(standardOf(defaultAnswer));
  // Escape answers Cancel when it is shown, and No otherwise.
  box.setEscapeButton(buttons == AskButtons::YesNoCancel ? QMessageBox::Cancel : QMessageBox::No);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Any other result is treated the same as the escape answer.
    default: return buttons == AskButtons::YesNoCancel ? Answer::Cancel : Answer::No;
  }
}

std::optional<std::string> QtUi::runFileDialog(const FileDialogRequest& request, bool saving) {
  QFileDialog dialog(owner(), qt(request.title));
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a new name, while opening needs a file that already exists.
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const FileFilter& filter : request.filters) filters << filterText(filter);
  dialog.setNameFilters(filters);
  // Empty request fields leave Qt's own defaults in place.
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(qt(request.defaultExtension));
  if (!request.initialFolder.empty()) dialog.setDirectory(qt(request.initialFolder));
  if (!request.initialName.empty()) dialog.selectFile(qt(request.initialName));
  // Cancelling, or accepting with nothing selected, gives no path; otherwise the first selected
  // file is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

std::optional<std::string> QtUi::openFile(const FileDialogRequest& request) {
  return runFileDialog(request, false);
}

std::optional<std::string> QtUi::saveFile(const FileDialogRequest& request) {
  return runFileDialog(request, true);
}

std::optional<std::string> QtUi::chooseFolder(const std::string& title, const std::string& initialFolder) {
  const QString folder = QFileDialog::getExistingDirectory(owner(), qt(title), qt(initialFolder));
  // Qt returns an empty string when the user cancels.
  if (folder.isEmpty()) return std::nullopt;
  return folder.toStdString();
}

std::optional<RgbColour> QtUi::chooseColour(const RgbColour& initial) {
  // Sixteen custom colour slots, all white, every time the chooser opens.
  for (int slot = 0; slot < QColorDialog::customCount(); ++slot) QColorDialog::setCustomColor(slot, Qt::white);
  QColorDialog dialog(QColor(initial.red, initial.green, initial.blue), owner());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QColor chosen = dialog.selectedColor();
  // Only red, green and blue come back, and alpha is dropped.
  return RgbColour{chosen.red(), chosen.green(), chosen.blue()};
}

void QtUi::openAddress(const std::string& address) {
  const QString text = qt(address);
  // A path that exists opens as a local file by its absolute path, and anything else is read as a
  // typed address, with a scheme guessed when it has none.
  const QUrl url = QFileInfo::exists(text) ? QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath())
                                           : QUrl::fromUserInput(text);
  // An invalid address and a failed launch both show the no-browser error.
  if (!url.isValid() || !QDesktopServices::openUrl(url)) error(noBrowserText, "Error");
}

}  // namespace vimbel::gui
