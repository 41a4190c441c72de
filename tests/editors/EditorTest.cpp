/*
 * Drives a TextEditor through EditorSession and checks its fields, the model, the desktop's
 * titles, previews and exports, and the files written to the temporary install folder. Answers,
 * save and open results and colour choices are queued on the RecordingUi. Each prompt takes the
 * next queued value, so the pushes must follow the order in which the editor asks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Settings.h"
#include "editors/EditorKinds.h"
#include "editors/EditorSession.h"
#include "editors/HelpWindow.h"
#include "editors/RecordingDesktop.h"
#include "editors/text/TextEditor.h"
#include "editors/text/TextMovie.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

// The question is compared word for word, including the double space.
constexpr const char* saveQuestion = "The movie has changed.  Would you like to save it?";

// Inheriting the session makes model, ui, desktop and the already started editor direct members of
// each test.
class EditorTest : public ::testing::Test, protected test::EditorSession<TextEditor> {
 protected:
  std::string moviePath(const std::string& name) const { return (install / name).string(); }
};

TEST_F(EditorTest, StartsOnTheDefaultMovieUntitled) {
  EXPECT_EQ(desktop.titles, std::vector<std::string>{"Text Vimbel"});
  EXPECT_FALSE(model.movieModified);
  EXPECT_EQ(editor.fields.text, "Enter text here");
  EXPECT_FLOAT_EQ(editor.fields.effectDuration, 2.0f);
  EXPECT_FLOAT_EQ(editor.fields.cleared, 0.0f);
  EXPECT_FLOAT_EQ(editor.fields.hold, 0.0f);
  EXPECT_EQ(editor.fields.fontSize, "32");
}

TEST_F(EditorTest, NothingChangedAsksNothing) {
  EXPECT_TRUE(editor.confirmDiscard());
  EXPECT_TRUE(ui.messages.empty());
}

// Cancel keeps everything as it was. A later No discards the changes without saving, closes the
// window and empties the model.
TEST_F(EditorTest, CancelAtCloseKeepsTheEditorWithItsValues) {
  editor.fields.text = "Mine";
  editor.markModified();
  ui.answers.push_back(Answer::Cancel);
  EXPECT_FALSE(editor.close());
  EXPECT_EQ(ui.messages, (std::vector<test::RecordedMessage>{{"ask", "Question", saveQuestion}}));
  EXPECT_FALSE(desktop.closed);
  EXPECT_EQ(editor.fields.text, "Mine");
  EXPECT_NE(model.findMovie(textMovieName), nullptr);

  ui.answers.push_back(Answer::No);
  EXPECT_TRUE(editor.close());
  EXPECT_TRUE(desktop.closed);
  EXPECT_EQ(model.movies().size(), 0u);
  EXPECT_EQ(model.objects().size(), 0u);
}

// The first Yes is followed by a cancelled Save As, which stops the close. The second Yes gets a
// path, so the movie is saved and then the editor closes.
TEST_F(EditorTest, YesSavesFirstAndACancelledSaveStopsTheCommand) {
  editor.markModified();
  ui.answers.push_back(Answer::Yes);
  ui.saveResults.push_back(std::nullopt);  // the user cancels the Save As dialog
  EXPECT_FALSE(editor.close());
  EXPECT_FALSE(desktop.closed);

  ui.answers.push_back(Answer::Yes);
  ui.saveResults.push_back(moviePath("kept.tv3"));
  EXPECT_TRUE(editor.close());
  EXPECT_TRUE(fs::exists(install / "kept.tv3"));
}

// After the model is cleared there is no movie, so both save commands fail, each with its own
// notice.
TEST_F(EditorTest, NothingToSaveWithoutAMovie) {
  model.clear();
  EXPECT_FALSE(editor.saveMovie());
  EXPECT_FALSE(editor.saveMovieAs());
  EXPECT_EQ(ui.texts("notice"), (std::vector<std::string>{"Nothing to Save", "Nothing to Save"}));
}

TEST_F(EditorTest, SaveNewOpenShowsTheSameFields) {
  editor.fields.text = "Hello";
  editor.fields.fontSize = "48";
  editor.fields.breakApart = true;
  editor.fields.effectDuration = 3.0f;
  editor.fields.pathPattern = EffectPattern::forwardReverse;
  editor.fields.hold = 1.0f;
  editor.fields.background = {10, 20, 30};
  editor.markModified();
  // A path given without an extension gets ".tv3" added.
  ui.saveResults.push_back(moviePath("hello"));  // the kind's extension is added
  ASSERT_TRUE(editor.saveMovie());
  EXPECT_EQ(desktop.titles.back(), "Text Vimbel - hello.tv3");
  EXPECT_FALSE(model.movieModified);
  const TextDialogFields saved = editor.fields;

  // A second Save writes to the same file without asking.
  ASSERT_TRUE(editor.saveMovie());
  // The second save takes no queued result and makes no new file request.
  EXPECT_TRUE(ui.saveResults.empty());
  EXPECT_EQ(ui.fileRequests.size(), 1u);

  editor.newMovie();
  EXPECT_EQ(editor.fields.text, "Enter text here");
  EXPECT_EQ(desktop.titles.back(), "Text Vimbel");

  ui.openResults.push_back(moviePath("hello.tv3"));
  editor.openMovie();
  EXPECT_EQ(editor.fields, saved);
  EXPECT_EQ(desktop.titles.back(), "Text Vimbel - hello.tv3");
  EXPECT_FALSE(model.movieModified);

  // The same file given on the command line.
  editor.newMovie();
  ASSERT_TRUE(editor.openMovieFile(moviePath("hello.tv3")));
  EXPECT_EQ(editor.fields, saved);
}

// The editor is never marked modified, so no save question needs an answer before the open dialog,
// which is cancelled.
TEST_F(EditorTest, ACancelledOpenKeepsTheModel) {
  editor.fields.text = "Mine";
  ui.openResults.push_back(std::nullopt);
  editor.openMovie();
  EXPECT_EQ(editor.fields.text, "Mine");
  EXPECT_NE(model.findMovie(textMovieName), nullptr);
}

// The font size doubles, so the scale factor here is 2.
TEST_F(EditorTest, ResizingScalesTheTextAndThePath) {
  ObjectRecord& text = *model.findObject(textObjectName);
  text.looks[0].fontSize = 24;
  editor.fields.width = 640;
  editor.fields.height = 480;
  editor.leaveSizeBox();
  EXPECT_EQ(text.looks[0].fontSize, 48);
  EXPECT_EQ(model.findEffect(textPathName)->points[0].x, 320.0f);
  EXPECT_EQ(editor.fields.previousSize, (MovieSize{640, 480}));
  EXPECT_EQ(model.currentMovieWidth, 640);
  EXPECT_TRUE(model.movieModified);
  // Leaving the box again without a change scales by 1.
  editor.leaveSizeBox();
  EXPECT_EQ(text.looks[0].fontSize, 48);
}

TEST_F(EditorTest, HelpTwiceShowsOneWindowWithTheSecondCaption) {
  editor.showTextHelp();
  editor.fields.currentTab = TextTab::timing;
  editor.showTabHelp();
  EXPECT_EQ(desktop.helpWindowsCreated, 1);
  EXPECT_EQ(desktop.help.caption(), "Help and Hints - Timing Properties");
  // An open window follows the tab; a closed one stays closed.
  editor.selectTab(TextTab::link);
  EXPECT_EQ(desktop.help.caption(), "Help and Hints - Link Properties");
  // Simulates the user closing the help window.
  desktop.help.closed();
  editor.selectTab(TextTab::scale);
  EXPECT_FALSE(desktop.help.isOpen());
  editor.showTabHelp();
  EXPECT_EQ(desktop.helpWindowsCreated, 2);
  // Each lone carriage return becomes a newline.
  EXPECT_EQ(helpTextForDisplay("a\rb"), "a\nb");
}

TEST_F(EditorTest, ColourChoicesMarkTheMovieChanged) {
  ui.colourResults.push_back(RgbColour{1, 2, 3});
  EXPECT_TRUE(editor.chooseFillColour());
  EXPECT_EQ(editor.fields.fill, (RgbColour{1, 2, 3}));
  EXPECT_TRUE(model.movieModified);
  ui.colourResults.push_back(std::nullopt);
  // A cancelled choice returns false and leaves the background at its default of black.
  EXPECT_FALSE(editor.chooseBackgroundColour());
  EXPECT_EQ(editor.fields.background, (RgbColour{0, 0, 0}));
}

// Preview copies the fields into the model without marking the movie changed, and plays the
// compiled file from the install folder.
TEST_F(EditorTest, PreviewCopiesTheFieldsAndPlays) {
  editor.fields.text = "Hi";
  editor.preview();
  EXPECT_EQ(model.findObject(textObjectName)->looks[0].text, "Hi");
  ASSERT_EQ(desktop.previews.size(), 1u);
  EXPECT_EQ(desktop.previews[0].moviePath, (install / "Preview2.swf").string());
  EXPECT_EQ(desktop.previews[0].layout.windowWidth, 345);
  EXPECT_FALSE(model.movieModified);
}

// An unsaved movie suggests its current name in the install folder.
TEST_F(EditorTest, ExportCompilesTheFieldsAndOffersTheMoviesName) {
  editor.fields.text = "Hi";
  model.currentMovieName = "hello";
  editor.exportMovie();
  EXPECT_EQ(model.findObject(textObjectName)->looks[0].text, "Hi");
  EXPECT_TRUE(desktop.previews.empty());
  ASSERT_EQ(desktop.exports.size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(desktop.exports[0].swfPath));
  EXPECT_TRUE(desktop.exports[0].loop);
  EXPECT_EQ(desktop.exports[0].suggestedPath, (install / "hello").string());

  // A saved movie offers its file's name and folder.
  fs::create_directories(install / "movies");
  ui.saveResults.push_back(moviePath("movies/greeting.tv3"));
  ASSERT_TRUE(editor.saveMovieAs());
  editor.exportMovie();
  // After Save As, the suggestion is the saved file's name without its extension, in the saved
  // file's folder.
  EXPECT_EQ(desktop.exports.back().suggestedPath, (install / "movies" / "greeting").string());
}

// Titles depend on the kind index. A named title keeps the file name with its extension, drops the
// folder, and accepts either kind of slash.
TEST(EditorKinds, Titles) {
  EXPECT_EQ(untitledEditorTitle(1), "Banner Ad Vimbel");
  EXPECT_EQ(namedEditorTitle(1, "/home/me/ads/summer.tv2"), "Banner Ad Vimbel - summer.tv2");
  EXPECT_EQ(namedEditorTitle(0, "C:\\old\\cave.tv1"), "Animation Vimbel - cave.tv1");
}

}  // namespace
}  // namespace vimbel
