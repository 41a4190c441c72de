#include "gui/Launcher.h"

#include <QCloseEvent>
#include <optional>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>

#include "files/EditorMovieFile.h"
#include "gui/AboutBox.h"
#include "gui/Artwork.h"
#include "gui/EditorWindows.h"
#include "gui/PictureButton.h"
#include "model/Kinds.h"
#include "model/Model.h"

namespace vimbel::gui {

const char* const Launcher::userGuideAddress = "https://www.tavro.example.com/userguides.html";

namespace {

// The background picture's size and place; the buttons stand on it.
constexpr int backgroundWidth = 430;
constexpr int backgroundHeight = 268;
constexpr int backgroundX = 9;
constexpr int backgroundY = 2;

struct EditorButton {
  int kind;
  const char* picture;  // the OFF and ON pictures are picture-off and picture-on
  const char* name;
  int x;
};

constexpr EditorButton editorButtons[] = {
    {EditorKind::animation, "animation", "Animation Vimbel", 16},
    {EditorKind::banner, "banner", "Banner Vimbel", 152},
    {EditorKind::text, "text", "Text Vimbel", 288},
};

}  // namespace

Launcher::Launcher(const PreviewServices& services)
    : services_(services), player_(std::make_unique<PlayerWindow>(services.ui)) {
  setWindowTitle(QStringLiteral("Tavro Vimbel Launcher"));
  setWindowIcon(programIcon());
  buildMenus();
  setCentralWidget(buildButtons());
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  player_->show();
}

// The editor window is hidden first: a box that loses the focus then is read
// while the window is whole, not from the QWidget destructor after the
// editor window's own parts are gone.
Launcher::~Launcher() {
  if (!editor_) return;
  editor_->hide();
  delete editor_.data();
}

void Launcher::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&On-Line Help"), this,
                  [this] { services_.ui.openAddress(userGuideAddress); });
  help->addSeparator();
  help->addAction(QStringLiteral("&About"), this, [this] { showAboutBox(this); });
}

QWidget* Launcher::buildButtons() {
  auto* area = new QWidget;
  area->setFixedSize(backgroundWidth + 2 * backgroundX, backgroundHeight + 2 * backgroundY);
  auto* background = new QLabel(area);
  background->setPixmap(artwork(QStringLiteral("launcher-background"), QSize(backgroundWidth, backgroundHeight)));
  background->setGeometry(backgroundX, backgroundY, backgroundWidth, backgroundHeight);
  for (const EditorButton& entry : editorButtons) {
    const QString name = QString::fromLatin1(entry.picture);
    const QSize size(126, 150);
    const QPixmap on = artwork(name + QStringLiteral("-on"), size);
    auto* button = new PictureButton(artwork(name + QStringLiteral("-off"), size), on, on, area);
    button->move(backgroundX + entry.x, backgroundY + 94);
    button->setToolTip(QString::fromLatin1(entry.name));
    button->setAccessibleName(QString::fromLatin1(entry.name));
    connect(button, &QAbstractButton::clicked, this, [this, kind = entry.kind] { openEditor(kind); });
    buttons_[entry.kind] = button;
  }
  return area;
}

void Launcher::openEditor(int editorKind) {
  if (editor_) {
    if (editor_->editorKind() == editorKind) {
      editor_->showNormal();
      editor_->raise();
      editor_->activateWindow();
    } else {
      services_.ui.notice("Close any open Vimbels to start up a new one", "Notice");
    }
    return;
  }
  EditorWindow* editor = createEditorWindow(editorKind, *this);
  if (editor == nullptr) {
    services_.ui.notice(std::string(editorTitle(editorKind)) +
                            " is not available yet in this version of Tavro Vimbel.",
                        "Notice");
    return;
  }
  editor_ = editor;
  editor->show();
}

void Launcher::editorClosed(int) {
  editor_ = nullptr;
  services_.model.clear();
}

void Launcher::openMovieFile(const std::string& path) {
  // The file's content names its editor; a file that cannot be read goes to
  // its extension's editor, whose Open says what is wrong with it.
  std::optional<int> kind = editorKindOfMovieFile(path);
  if (!kind && isMovieFileName(path)) kind = editorKindOfExtension(path).value_or(EditorKind::text);
  if (!kind) {
    services_.ui.error("\"" + path + "\" is not a Tavro Vimbel movie file (.tv1, .tv2, .tv3 or .tvr).", "Error");
    return;
  }
  openEditor(*kind);
  if (editor_ && editor_->editorKind() == *kind) editor_->openFile(path);
}

void Launcher::closeEvent(QCloseEvent* event) {
  if (services_.ui.ask("Exit?", AskButtons::YesNo, Answer::No, "Question") != Answer::Yes) {
    event->ignore();
    return;
  }
  event->accept();
  // Open editors are not asked about unsaved changes; the program ends.
  if (editor_) editor_->closeWithoutAsking();
  player_->close();
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// Enter and Escape ask to exit, as the hidden Exit and Cancel buttons of the
// launcher do; Enter on a focused editor button presses it.
void Launcher::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (auto* button = dynamic_cast<PictureButton*>(focusWidget())) {
      button->click();
      return;
    }
    close();
    return;
  }
  if (key == Qt::Key_Escape) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace vimbel::gui
