/*
 * Implements the window shared by all editors. Menu items and buttons pass commands through
 * command(), which first reads every control into its field, so the editor logic acts on what the
 * controls show. The bindings report each user edit to the editor as a modification, except while
 * showFields is pushing fields into the controls. The edit history turns each change into an undo
 * step once the event that caused it is over. The EditorDesktop overrides carry the editor's
 * requests out to modal Qt dialogs, the launcher's player window and the launcher's close
 * handling.
 */
#include "gui/EditorWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "editors/Editor.h"
#include "editors/history/EditHistory.h"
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
#include "gui/RecentFilesStore.h"
#include "preview/PreviewSettingsDialog.h"

namespace vimbel::gui {

// Changes made while showingFields_ is set are ignored. Otherwise the merge key goes on to the
// editor, so keys typed into one box can merge into a single change.
EditorWindow::EditorWindow(Launcher& launcher, int editorKind)
    : launcher_(launcher), editorKind_(editorKind),
      bindings_(launcher.services().ui, [this](const std::string& mergeKey) {
        if (!showingFields_) editor().markModified(mergeKey);
      }) {
  // Qt deletes the window once it closes, so no pointer to it may be used after closeEvent
  // accepts.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(programIcon());
}

EditorWindow::~EditorWindow() = default;

namespace {

// The desktop's keys for a command; where it has none (a bare X session has
// no Save As, for one), the usual key.
QKeySequence standardKeys(QKeySequence::StandardKey command, QKeyCombination usual) {
  // Takes the first non-empty binding in the platform's list. When there is none, as with Save As
  // on a bare X session, the fallback such as Ctrl+Shift+S is used.
  for (const QKeySequence& keys : QKeySequence::keyBindings(command))
    if (!keys.isEmpty()) return keys;
  return QKeySequence(usual);
}

}  // namespace

// A change becomes a step once the event that made it is over, when the
// controls and the fields agree again.
void EditorWindow::startEditor() {
  history_ = std::make_unique<EditHistory>(editor(), [this] { QTimer::singleShot(0, this, [this] { commitChange(); }); });
  editor().setRecentFiles(loadRecentFiles(editorKind_));
  // The menus are built after the history and the recent files exist, because buildEditMenu wires
  // Undo and Redo to the history's stack and showRecentFiles lists editor().recentFiles().
  buildMenus();
  editor().start();
}

void EditorWindow::commitChange() {
  // The controls are read first, so the fields match what is shown before the history records the
  // step.
  bindings_.readAll();
  history_->commit();
}

void EditorWindow::undo() {
  // Pending control edits reach the fields before the history steps back.
  bindings_.readAll();
  history_->undo();
}

void EditorWindow::redo() {
  bindings_.readAll();
  history_->redo();
}

void EditorWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&New"), standardKeys(QKeySequence::New, Qt::CTRL | Qt::Key_N), this,
                  [this] { command(&Editor::newMovie); });
  file->addAction(QStringLiteral("&Open ..."), standardKeys(QKeySequence::Open, Qt::CTRL | Qt::Key_O), this,
                  [this] { command(&Editor::openMovie); });
  recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
  showRecentFiles();
  file->addAction(QStringLiteral("&Save"), standardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S), this, [this] {
    bindings_.readAll();
    editor().saveMovie();
  });
  file->addAction(QStringLiteral("Save &As ..."), standardKeys(QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                  this, [this] {
    bindings_.readAll();
    editor().saveMovieAs();
  });
  file->addSeparator();
  file->addAction(QStringLiteral("&Preview"), QKeySequence(Qt::Key_F5), this, [this] { command(&Editor::preview); });
  file->addAction(QStringLiteral("P&ublish"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this,
                  [this] { command(&Editor::publish); });
  file->addAction(QStringLiteral("&Export\u2026"), this, [this] { command(&Editor::exportMovie); });
  file->addSeparator();
  file->addAction(QStringLiteral("&Close"), standardKeys(QKeySequence::Close, Qt::CTRL | Qt::Key_W), this,
                  &QWidget::close);
  // Exit only closes this window, exactly like Close; the question about unsaved changes comes
  // from closeEvent.
  file->addAction(QStringLiteral("E&xit"), standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q), this,
                  &QWidget::close);
  buildEditMenu();
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&About"), this, [this] { editor().about(); });
}

// The recent files as "&1 name" entries, the full path as their tip.
void EditorWindow::showRecentFiles() {
  if (recentMenu_ == nullptr) return;
  recentMenu_->clear();
  int number = 0;
  for (const std::string& path : editor().recentFiles().paths()) {
    const QString file = QString::fromStdString(path);
    // Ampersands are doubled, so a file named "A&B" shows literally instead of turning B into a
    // mnemonic.
    const QString name = QFileInfo(file).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The entries are numbered from 1, so the first file reads "&1 name" and its number key picks
    // it.
    QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(name),
                                             this, [this, path] {
                                               bindings_.readAll();
                                               editor().openRecentFile(path);
                                             });
    action->setToolTip(file);
    action->setStatusTip(file);
  }
  // An empty list leaves the submenu disabled.
  recentMenu_->setEnabled(number > 0);
}

void EditorWindow::recentFilesChanged() {
  // The list is stored under this editor's kind, so each kind of editor keeps its own recent
  // files.
  storeRecentFiles(editorKind_, editor().recentFiles());
  showRecentFiles();
}

void EditorWindow::buildEditMenu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  QAction* undo = edit->addAction(QStringLiteral("&Undo"), standardKeys(QKeySequence::Undo, Qt::CTRL | Qt::Key_Z),
                                  this, [this] { this->undo(); });
  QAction* redo = edit->addAction(QStringLiteral("&Redo"),
                                  standardKeys(QKeySequence::Redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this,
                                  [this] { this->redo(); });
  QUndoStack& stack = history_->stack();
  // Both actions start disabled because the stack only signals when its state changes;
  // canUndoChanged and canRedoChanged then turn them on and off.
  undo->setEnabled(false);
  redo->setEnabled(false);
  connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  edit->addSeparator();
  edit->addAction(QStringLiteral("Preview &Settings"), this, [this] { editor().previewSettings(); });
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
  // The label also names the box in the bindings' refusal messages.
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
  // The modal path editor runs entirely inside editor().recordWrites, so anything its OK writes to
  // the model happens within that call.
  editor().recordWrites([&] {
    PathEditorWindow window(makeEditor(), services.model, services.ui, this);
    window.exec();
  });
}

QWidget* EditorWindow::control(const QString& name) const {
  // Searches every descendant widget in turn; the first one whose accessible name matches wins,
  // and null means no match.
  for (QWidget* widget : findChildren<QWidget*>())
    if (widget->accessibleName() == name) return widget;
  return nullptr;
}

// Null when no control has that name or the named control is not a line edit.
QLineEdit* EditorWindow::box(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }

void EditorWindow::openFile(const std::string& path) { editor().openMovieFile(path); }

void EditorWindow::closeWithoutAsking() {
  // With closing_ set, closeEvent accepts at once, without reading the controls or asking about
  // unsaved changes.
  closing_ = true;
  close();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  // The controls are read before editor().close(), so its check for unsaved changes sees the
  // latest edits.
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
  // The flag stays set through showOwnFields too, so controls a derived window updates are
  // likewise not counted as edits.
  showingFields_ = true;
  bindings_.showAll();
  showOwnFields();
  showingFields_ = false;
}

void EditorWindow::playPreview(const PlayerRequest& request) { launcher_.playerWindow().showMovie(request); }

void EditorWindow::runPublishDialog(PublishDialog& dialog) {
  // Each run method builds its window on the stack and runs it modally; the call returns when that
  // window closes.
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
  // Set before telling the launcher, so any later close of this window is accepted without asking
  // about changes again.
  closing_ = true;
  launcher_.editorClosed(editorKind_);
}

}  // namespace vimbel::gui
