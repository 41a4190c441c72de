#include "gui/EditorWindow.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>

#include "editors/Editor.h"
#include "gui/AboutBox.h"
#include "gui/Artwork.h"
#include "gui/HelpAndHintsWindow.h"
#include "gui/Launcher.h"
#include "gui/FormParts.h"
#include "gui/OpenButton.h"
#include "gui/PathEditorWindow.h"
#include "gui/PreviewSettingsWindow.h"
#include "gui/export/ExportWindow.h"
#include "gui/PublishWindow.h"
#include "preview/PreviewSettingsDialog.h"

namespace vimbel::gui {

EditorWindow::EditorWindow(Launcher& launcher, int editorKind)
    : launcher_(launcher), editorKind_(editorKind),
      bindings_(launcher.services().ui, [this] {
        if (!showingFields_) editor().markModified();
      }) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(programIcon());
}

void EditorWindow::startEditor() {
  buildMenus();
  editor().start();
}

void EditorWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&New"), QKeySequence::New, this, [this] { command(&Editor::newMovie); });
  file->addAction(QStringLiteral("&Open ..."), QKeySequence::Open, this, [this] { command(&Editor::openMovie); });
  file->addAction(QStringLiteral("&Save"), QKeySequence::Save, this, [this] {
    bindings_.readAll();
    editor().saveMovie();
  });
  file->addAction(QStringLiteral("Save &As ..."), QKeySequence::SaveAs, this, [this] {
    bindings_.readAll();
    editor().saveMovieAs();
  });
  file->addSeparator();
  file->addAction(QStringLiteral("&Preview"), QKeySequence(Qt::Key_F5), this, [this] { command(&Editor::preview); });
  file->addAction(QStringLiteral("P&ublish"), this, [this] { command(&Editor::publish); });
  file->addAction(QStringLiteral("&Export\u2026"), this, [this] { command(&Editor::exportMovie); });
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  edit->addAction(QStringLiteral("Preview &Settings"), this, [this] { editor().previewSettings(); });
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&About"), this, [this] { editor().about(); });
}

void EditorWindow::command(void (Editor::*run)()) {
  bindings_.readAll();
  (editor().*run)();
}

PictureButton* EditorWindow::makeEditorOpenButton() {
  PictureButton* button = makeOpenButton();
  button->setToolTip(QStringLiteral("Open a movie file"));
  connect(button, &QAbstractButton::clicked, this, [this] { command(&Editor::openMovie); });
  return button;
}

QLineEdit* EditorWindow::wholeBox(const QString& label, int& field) {
  QLineEdit* box = numberBox(label);
  bindings_.wholeNumber(box, label.toStdString(), field);
  return box;
}

QLineEdit* EditorWindow::decimalBox(const QString& label, float& field) {
  QLineEdit* box = numberBox(label);
  bindings_.decimalNumber(box, label.toStdString(), field);
  return box;
}

QHBoxLayout* EditorWindow::commandButtons(std::function<void()> preview, std::function<void()> tabHelp) {
  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton(QStringLiteral("Hel&p"));
  help->setToolTip(QStringLiteral("Help and hints for the tab shown"));
  connect(help, &QPushButton::clicked, this, std::move(tabHelp));
  auto* previewButton = new QPushButton(QStringLiteral("Pre&view"));
  previewButton->setDefault(true);
  connect(previewButton, &QPushButton::clicked, this, std::move(preview));
  auto* close = new QPushButton(QStringLiteral("&Close"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  buttons->addWidget(help);
  buttons->addStretch(1);
  buttons->addWidget(previewButton);
  buttons->addWidget(close);
  return buttons;
}

void EditorWindow::showPathEditor(const std::function<PathEditor()>& makeEditor) {
  bindings_.readAll();
  const PreviewServices& services = launcher_.services();
  PathEditorWindow window(makeEditor(), services.model, services.ui, this);
  window.exec();
}

QWidget* EditorWindow::control(const QString& name) const {
  for (QWidget* widget : findChildren<QWidget*>())
    if (widget->accessibleName() == name) return widget;
  return nullptr;
}

QLineEdit* EditorWindow::box(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }

void EditorWindow::openFile(const std::string& path) { editor().openMovieFile(path); }

void EditorWindow::closeWithoutAsking() {
  closing_ = true;
  close();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  bindings_.readAll();
  // The editor's close asks about unsaved changes and, unless cancelled,
  // tells the launcher through editorClosed().
  if (editor().close()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void EditorWindow::showTitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

// Controls that change because the fields are shown are not the user's edits.
void EditorWindow::showFields() {
  showingFields_ = true;
  bindings_.showAll();
  showOwnFields();
  showingFields_ = false;
}

void EditorWindow::playPreview(const PlayerRequest& request) { launcher_.playerWindow().showMovie(request); }

void EditorWindow::runPublishDialog(PublishDialog& dialog) {
  PublishWindow window(dialog, this);
  window.exec();
}

void EditorWindow::runExportDialog(const exporting::ExportSource& source) {
  exporting::ExportDialog dialog(source, launcher_.services().ui);
  ExportWindow window(dialog, this);
  window.exec();
}

void EditorWindow::runPreviewSettings() {
  const PreviewServices& services = launcher_.services();
  PreviewSettingsWindow window(PreviewSettingsDialog(services.model, services.settings), this);
  window.exec();
}

void EditorWindow::runAbout() { showAboutBox(this); }

void EditorWindow::showHelp(const std::string& caption, const std::string& text) {
  HelpAndHintsWindow::show(caption, text);
}

bool EditorWindow::helpWindowOpen() const { return HelpAndHintsWindow::current() != nullptr; }

void EditorWindow::editorClosed() {
  closing_ = true;
  launcher_.editorClosed(editorKind_);
}

}  // namespace vimbel::gui
