/*
 * Exercises the Text editor window as opened from the launcher. The tests cover its default movie
 * and caption, the one-editor rule, the save question on close, help windows, and the path editor
 * of the chosen type. They also cover box parsing, resizing, and saving, reopening and opening
 * files by content. The fixture clicks the launcher's Text button, so each test starts with that
 * editor open, and window() casts the launcher's current editor to the text window. Help windows
 * are reached through a current pointer, and the destructor deletes any left open so it does not
 * outlive its test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "gui/EditorWindowFixture.h"
#include "gui/HelpAndHintsWindow.h"
#include "gui/PictureButton.h"
#include "gui/text/TextEditorWindow.h"
#include "model/Kinds.h"

namespace vimbel::gui {
namespace {

namespace fs = std::filesystem;

class TextEditorWindowTest : public test::EditorWindowFixture {
 protected:
  TextEditorWindowTest() : EditorWindowFixture(EditorKind::text) {}
  ~TextEditorWindowTest() override {
    if (HelpAndHintsWindow* help = HelpAndHintsWindow::current()) delete help;
  }

  // Valid only while the launcher has an editor, which is a text window in these tests.
  TextEditorWindow& window() { return *static_cast<TextEditorWindow*>(launcher.editor()); }
};

TEST_F(TextEditorWindowTest, OpensWithTheDefaultMovieAndTheUntitledTitle) {
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(window().windowTitle(), "Text Vimbel");
  EXPECT_EQ(window().textBox().toPlainText(), "Enter text here");
  EXPECT_EQ(window().tabs().count(), 8);
  EXPECT_EQ(window().tabs().currentIndex(), 0);
  // Opening the editor puts the default movie into the model under its fixed name.
  EXPECT_NE(model.findMovie("Text Vimbel Movie"), nullptr);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TextEditorWindowTest, ASecondEditorRequestShowsTheNoticeAndKeepsTheOpenOne) {
  EditorWindow* open = launcher.editor();
  // With an editor open, another kind's button only shows the notice; the open kind's button
  // records nothing and keeps the same editor.
  QTest::mouseClick(&launcher.editorButton(EditorKind::banner), Qt::LeftButton);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], (test::RecordedMessage{"notice", "Notice", "Close any open Vimbels to start up a new one"}));
  QTest::mouseClick(&launcher.editorButton(EditorKind::text), Qt::LeftButton);
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(launcher.editor(), open);
}

TEST_F(TextEditorWindowTest, CancelWhenClosingAChangedMovieKeepsTheEditorWithItsValues) {
  window().textBox().setFocus();
  // Typing changes the movie, which makes close ask the save question.
  QTest::keyClicks(&window().textBox(), "Hi ");
  const QString typed = window().textBox().toPlainText();
  // Cancel makes close() return false and leaves the editor, the typed text and the model's movie
  // in place.
  ui.answers.push_back(Answer::Cancel);
  EXPECT_FALSE(window().close());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The movie has changed.  Would you like to save it?");
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_TRUE(window().isVisible());
  EXPECT_EQ(window().textBox().toPlainText(), typed);
  EXPECT_NE(model.findMovie("Text Vimbel Movie"), nullptr);
}

TEST_F(TextEditorWindowTest, ClosingAnUnchangedEditorEmptiesTheModelAndAllowsAnother) {
  EXPECT_TRUE(window().close());
  // The launcher's editor reads null only after events are processed; by then the default movie is
  // gone from the model, and a new Text editor opens with the default text.
  QApplication::processEvents();
  EXPECT_EQ(launcher.editor(), nullptr);
  EXPECT_EQ(model.findMovie("Text Vimbel Movie"), nullptr);
  QTest::mouseClick(&launcher.editorButton(EditorKind::text), Qt::LeftButton);
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(window().textBox().toPlainText(), "Enter text here");
}

TEST_F(TextEditorWindowTest, HelpTwiceShowsOneWindowWithTheSecondCaption) {
  window().textEditor().showTextHelp();
  HelpAndHintsWindow* first = HelpAndHintsWindow::current();
  ASSERT_NE(first, nullptr);
  window().tabs().setCurrentIndex(1);  // an open help window follows the tab
  window().textEditor().showTabHelp();
  // The second request reuses the first window and only retitles it after the Timing tab; the loop
  // over top-level widgets confirms one visible help window.
  EXPECT_EQ(HelpAndHintsWindow::current(), first);
  EXPECT_EQ(first->windowTitle(), "Help and Hints - Timing Properties");
  int helpWindows = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (dynamic_cast<HelpAndHintsWindow*>(widget) && widget->isVisible()) ++helpWindows;
  EXPECT_EQ(helpWindows, 1);
}

TEST_F(TextEditorWindowTest, EditOpensThePathEditorOfTheTypeJustChosen) {
  // Tab 5 is made current so its Edit button is visible, which the click loop requires; the list
  // is found by its first item, and Down selects the second.
  window().tabs().setCurrentIndex(5);
  QComboBox* type = nullptr;
  for (QComboBox* list : window().findChildren<QComboBox*>())
    if (list->itemText(0) == "Stationary") type = list;
  ASSERT_NE(type, nullptr);
  type->setFocus();
  QTest::keyClick(type, Qt::Key_Down);
  ASSERT_EQ(type->currentText(), "Straight");
  QString shown;
  // The path dialog is modal, so click() blocks in its own event loop; the zero-delay timer fires
  // inside that loop, records the title and closes the dialog so the click returns.
  QTimer::singleShot(0, [&shown] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      shown = dialog->windowTitle();
      dialog->close();
    }
  });
  for (QPushButton* button : window().findChildren<QPushButton*>())
    if (button->text() == "E&dit" && button->isVisible()) button->click();
  EXPECT_EQ(shown.toStdString(), "Straight Path Effect");
}

TEST_F(TextEditorWindowTest, ABoxThatDoesNotParseIsRefusedAndKeepsItsValue) {
  // A box that does not parse shows an error, gets its old text back and leaves the field at 10.
  QLineEdit* rate = window().box("Frames per second");
  test::typeInto(rate, "ten");
  ASSERT_EQ(ui.texts("error").size(), 1u);
  EXPECT_EQ(rate->text(), "10");
  EXPECT_EQ(window().textEditor().fields.frameRate, 10);
  // The scale end Y box takes whole numbers only; start X takes decimals.
  test::typeInto(window().box("Scale End Y"), "12.5");
  // 12.5 in the whole-number box is the second error; the same text in Scale Start X adds none and
  // is stored as 12.5.
  EXPECT_EQ(ui.texts("error").size(), 2u);
  test::typeInto(window().box("Scale Start X"), "12.5");
  EXPECT_EQ(ui.texts("error").size(), 2u);
  EXPECT_FLOAT_EQ(window().textEditor().fields.scaleStartX, 12.5f);
}

TEST_F(TextEditorWindowTest, LeavingTheWidthBoxResizesTheMovie) {
  // Width and height apply on leaving each box; at 640 by 480 the text object's first look has
  // font size 64 and the movie is modified.
  test::typeInto(window().box("Width"), "640");
  test::typeInto(window().box("Height"), "480");
  EXPECT_EQ(model.currentMovieWidth, 640);
  EXPECT_EQ(model.currentMovieHeight, 480);
  const ObjectRecord* text = model.findObject("Text Vimbel Object");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->looks[0].fontSize, 64);
  EXPECT_TRUE(model.movieModified);
}

TEST_F(TextEditorWindowTest, SaveNewAndOpenShowTheSameFields) {
  window().textBox().setFocus();
  window().textBox().selectAll();
  QTest::keyClicks(&window().textBox(), "Hello");
  test::typeInto(window().box("Wait Before Text Effect"), "1.5");
  window().tabs().setCurrentIndex(0);
  const std::string path = (folder / "hello.tv3").string();
  // The queued path answers the save dialog, and saveMovieAs puts the file name into the caption.
  ui.saveResults.push_back(path);
  window().textEditor().saveMovieAs();
  EXPECT_EQ(window().windowTitle(), "Text Vimbel - hello.tv3");
  // The fields are copied before New resets them, then compared with what Open reads back.
  const TextDialogFields saved = window().textEditor().fields;

  window().textEditor().newMovie();
  EXPECT_EQ(window().textBox().toPlainText(), "Enter text here");
  EXPECT_EQ(window().windowTitle(), "Text Vimbel");

  ui.openResults.push_back(path);
  window().textEditor().openMovie();
  EXPECT_EQ(window().windowTitle(), "Text Vimbel - hello.tv3");
  EXPECT_EQ(window().textBox().toPlainText(), "Hello");
  EXPECT_EQ(window().box("Wait Before Text Effect")->text(), "1.5");
  EXPECT_EQ(window().textEditor().fields, saved);

  // The file given on the command line opens in the Text editor.
  ASSERT_TRUE(window().close());
  // openMovieFile is the command-line route: with no editor open it opens the editor the file
  // belongs to.
  launcher.openMovieFile(path);
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(window().windowTitle(), "Text Vimbel - hello.tv3");
  EXPECT_EQ(window().textBox().toPlainText(), "Hello");
  EXPECT_TRUE(ui.texts("error").empty());
}

TEST_F(TextEditorWindowTest, AFileOpensInTheEditorItsContentNamesAndADamagedOneIsKeptAsFarAsItReads) {
  window().textBox().selectAll();
  QTest::keyClicks(&window().textBox(), "Hello");
  const fs::path saved = folder / "hello.tv3";
  ui.saveResults.push_back(saved.string());
  window().textEditor().saveMovieAs();
  ASSERT_TRUE(window().close());

  // A Text movie under a Banner movie's extension is still a Text movie.
  const fs::path renamed = folder / "renamed.tv2";
  // The copy keeps Text content under the .tv2 extension; opening it still picks the Text editor
  // and records one notice.
  fs::copy_file(saved, renamed);
  launcher.openMovieFile(renamed.string());
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(launcher.editor()->editorKind(), EditorKind::text);
  EXPECT_EQ(window().textBox().toPlainText(), "Hello");
  ASSERT_EQ(ui.texts("notice").size(), 1u);
  ASSERT_TRUE(window().close());

  // Cut short: told with where the damage starts, and what was read is open.
  const fs::path cut = folder / "cut.tv3";
  fs::copy_file(saved, cut);
  // Cutting 10 bytes off the end leaves a damaged file whose readable part still holds the text; a
  // second notice says what could be read is open, and no error is recorded.
  fs::resize_file(cut, fs::file_size(saved) - 10);
  launcher.openMovieFile(cut.string());
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(window().windowTitle(), "Text Vimbel - cut.tv3");
  EXPECT_EQ(window().textBox().toPlainText(), "Hello");
  ASSERT_EQ(ui.texts("notice").size(), 2u);
  EXPECT_NE(ui.texts("notice").back().find("What could be read is open."), std::string::npos);
  EXPECT_TRUE(ui.texts("error").empty());
}

TEST_F(TextEditorWindowTest, AFileOfAnotherKindIsRefusedWithAMessage) {
  ASSERT_TRUE(window().close());
  // The .txt name opens no editor and records exactly one error.
  launcher.openMovieFile((folder / "notes.txt").string());
  EXPECT_EQ(launcher.editor(), nullptr);
  ASSERT_EQ(ui.texts("error").size(), 1u);
}

}  // namespace
}  // namespace vimbel::gui
