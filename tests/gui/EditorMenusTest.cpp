/*
 * Drives real editor windows through their menus. It triggers actions and reads shortcuts, enabled
 * states, the edit history and the fixture's shared model. menuAction finds an action by its
 * menu's title and its own text, mnemonic ampersands included. The text editor tests cover undo
 * and redo of typing, the File menu keys and the recent-file list. The banner test covers undo of
 * a number box.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "editors/history/EditHistory.h"
#include "gui/EditorWindowFixture.h"
#include "gui/banner/BannerEditorWindow.h"
#include "gui/text/TextEditorWindow.h"
#include "model/Kinds.h"

namespace vimbel::gui {
namespace {

QAction* menuAction(EditorWindow& window, const QString& menuText, const QString& text) {
  for (QAction* menu : window.menuBar()->actions()) {
    if (menu->text() != menuText) continue;
    // Only the menu's direct entries are searched, not its submenus.
    for (QAction* action : menu->menu()->actions())
      if (action->text() == text) return action;
  }
  return nullptr;
}

QAction* editMenuAction(EditorWindow& window, const QString& text) {
  return menuAction(window, QStringLiteral("&Edit"), text);
}

// The events of the typing are over: its change becomes a step.
void endOfEvent() { QApplication::processEvents(); }

class TextEditMenuTest : public test::EditorWindowFixture {
 protected:
  TextEditMenuTest() : EditorWindowFixture(EditorKind::text) {}
  // The fixture's launcher owns the editor. The cast holds because this fixture built the text
  // kind.
  TextEditorWindow& window() { return *static_cast<TextEditorWindow*>(launcher.editor()); }
};

TEST_F(TextEditMenuTest, UndoAndRedoHaveTheStandardKeysAndAreOffUntilThereIsAStep) {
  QAction* undo = editMenuAction(window(), QStringLiteral("&Undo"));
  QAction* redo = editMenuAction(window(), QStringLiteral("&Redo"));
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  EXPECT_EQ(undo->shortcut().toString(), QStringLiteral("Ctrl+Z"));
  EXPECT_FALSE(redo->shortcut().isEmpty());
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
}

TEST_F(TextEditMenuTest, AWordTypedInTheTextBoxIsOneStep) {
  window().textBox().setFocus();
  // The keys are sent one at a time with events processed after each, yet the history must end
  // with a single step.
  for (const char key : std::string(" word")) {
    QTest::keyClick(&window().textBox(), key);
    endOfEvent();
  }
  const QString typed = window().textBox().toPlainText();
  EXPECT_EQ(window().history().stack().count(), 1);
  EXPECT_TRUE(model.movieModified);

  editMenuAction(window(), QStringLiteral("&Undo"))->trigger();
  // Undo returns to the editor's starting text and clears the modified flag as well.
  EXPECT_EQ(window().textBox().toPlainText(), "Enter text here");
  EXPECT_FALSE(model.movieModified);
  EXPECT_TRUE(editMenuAction(window(), QStringLiteral("&Redo"))->isEnabled());

  editMenuAction(window(), QStringLiteral("&Redo"))->trigger();
  EXPECT_EQ(window().textBox().toPlainText(), typed);
  EXPECT_TRUE(model.movieModified);
  EXPECT_TRUE(ui.messages.empty());
}

// Every command has a key of its own, the desktop's where it has one.
TEST_F(TextEditMenuTest, TheFileMenuShowsTheKeysOfItsCommands) {
  QList<QKeySequence> seen;
  for (const char* text : {"&New", "&Open ...", "&Save", "Save &As ...", "&Preview", "P&ublish", "&Close"}) {
    QAction* action = menuAction(window(), QStringLiteral("&File"), QString::fromUtf8(text));
    ASSERT_NE(action, nullptr) << text;
    EXPECT_FALSE(action->shortcut().isEmpty()) << text;
    // No two commands may share a key.
    EXPECT_FALSE(seen.contains(action->shortcut())) << text;
    seen.push_back(action->shortcut());
  }
  EXPECT_EQ(menuAction(window(), QStringLiteral("&File"), QStringLiteral("&Preview"))->shortcut(),
            QKeySequence(Qt::Key_F5));
  const QList<QKeySequence> open = QKeySequence::keyBindings(QKeySequence::Open);
  // The desktop may define no Open binding; then only the uniqueness checks apply.
  if (!open.isEmpty()) {
    EXPECT_EQ(menuAction(window(), QStringLiteral("&File"), QStringLiteral("&Open ..."))->shortcut(), open.first());
  }
}

TEST_F(TextEditMenuTest, ASavedFileIsFirstInOpenRecent) {
  const std::string path = (folder / "recent.tv3").string();
  // The path is queued in ui.saveResults before Save As is triggered, and the recent list must
  // then start with that file.
  ui.saveResults.push_back(path);
  menuAction(window(), QStringLiteral("&File"), QStringLiteral("Save &As ..."))->trigger();
  QAction* recent = menuAction(window(), QStringLiteral("&File"), QStringLiteral("Open &Recent"));
  ASSERT_NE(recent, nullptr);
  ASSERT_FALSE(recent->menu()->actions().isEmpty());
  QAction* first = recent->menu()->actions().first();
  // Entries are numbered from 1 with a mnemonic and show the file name; the tooltip holds the full
  // path.
  EXPECT_EQ(first->text(), "&1 recent.tv3");
  EXPECT_EQ(first->toolTip().toStdString(), path);
}

class BannerEditMenuTest : public test::EditorWindowFixture {
 protected:
  BannerEditMenuTest() : EditorWindowFixture(EditorKind::banner) {}
  BannerEditorWindow& window() { return *static_cast<BannerEditorWindow*>(launcher.editor()); }
};

// A number box is a change when it is read: a new width rescales the movie,
// and Undo gives the box and the model their old size back.
TEST_F(BannerEditMenuTest, UndoOfANewWidthGivesTheOldSizeBack) {
  test::typeInto(window().box("Width"), "728");
  // Processing the events turns the typed width into a step and rescales the model.
  endOfEvent();
  EXPECT_EQ(model.currentMovieWidth, 728);
  EXPECT_EQ(window().history().stack().count(), 1);

  editMenuAction(window(), QStringLiteral("&Undo"))->trigger();
  // 468 is the width the banner editor started with.
  EXPECT_EQ(window().box("Width")->text(), "468");
  EXPECT_EQ(model.currentMovieWidth, 468);
  EXPECT_FALSE(model.movieModified);
}

}  // namespace
}  // namespace vimbel::gui
