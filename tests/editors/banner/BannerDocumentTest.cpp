/*
 * Tests the banner editor's starting state, the loading of the bundled slide show, the editor's
 * save, new, open, publish and path-editing commands, and the per-screen colour and text-button
 * helpers. Free tests call startBannerEditor, loadSlideShow and the screen functions on a bare
 * model and dialog. BannerEditorTest builds a whole editor over a recording UI and desktop. Those
 * return queued file and colour answers and keep the titles, messages and dialogs shown, so tests
 * can check what the editor asked for, showed and wrote into its fields and the model.
 */
#include <gtest/gtest.h>

#include "editors/banner/BannerDialogToModel.h"
#include "app/Settings.h"
#include "editors/RecordingDesktop.h"
#include "editors/banner/BannerDocument.h"
#include "editors/banner/BannerEditor.h"
#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerScreens.h"
#include "editors/banner/BannerTextEffects.h"
#include "editors/banner/BannerTiming.h"
#include "editors/banner/BannerTransitions.h"
#include "editors/banner/SameScreens.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

// The source tree's data folder serves as the install folder, so the bundled slide show can be
// found.
const std::string installData = std::string(VIMBEL_SOURCE_DIR) + "/data";

TEST(BannerDocumentTest, StartShowsScreenOneAloneActive) {
  Model model;
  BannerDialog dialog;
  startBannerEditor(model, dialog);
  // Starting is not an edit: the movie is unmodified, 468 × 60, with screen 1 current.
  EXPECT_FALSE(model.movieModified);
  EXPECT_EQ(dialog.width, 468);
  EXPECT_EQ(dialog.height, 60);
  EXPECT_EQ(model.currentMovieWidth, 468);
  EXPECT_EQ(dialog.currentScreen, 1);
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    const BannerScreen& fields = dialog.screen(screen);
    // Only screen 1 starts active, while every screen gets the same default text, timing,
    // transition, link and target.
    EXPECT_EQ(fields.active, screen == 1);
    EXPECT_EQ(fields.text, "Enter text here");
    EXPECT_FLOAT_EQ(fields.effectDuration, 1.0f);
    EXPECT_FLOAT_EQ(fields.total, 1.0f);
    EXPECT_FLOAT_EQ(fields.hold, 0.0f);
    EXPECT_EQ(fields.transition, 0);
    EXPECT_EQ(fields.url, "http://www.example.com/");
    EXPECT_FALSE(fields.link);
    EXPECT_EQ(fields.targetWindow, "_blank");
  }
  const EffectRecord& path = *model.findEffect("Banner Vimbel Path 5");
  EXPECT_FLOAT_EQ(path.points[1].x, 254);
  EXPECT_FLOAT_EQ(path.points[1].y, 50);
  // The clone count of 15 matches the 15 characters of the default text, Enter text here.
  EXPECT_EQ(model.findEffect("Banner Vimbel Clone 5")->cloneCount, 15);
  EXPECT_EQ(model.findEffect("Banner Vimbel Rotate 2")->eventCount, 1);
  // Each screen's link event names that screen's link path effect.
  EXPECT_EQ(model.findEvent("Banner Vimbel Link Event 3")->effectName, "Banner Vimbel Link Path 3");
}

TEST(BannerDocumentTest, SlideShowLoadsFromTheInstallFolder) {
  Model model;
  BannerDialog dialog;
  startBannerEditor(model, dialog);
  test::RecordingUi ui;
  RandomSource random(1);
  // A seeded random source keeps the load repeatable. The returned title names the loaded file,
  // and loading counts as a modification.
  const auto title = loadSlideShow(model, dialog, installData, ui, random);
  ASSERT_TRUE(title.has_value());
  EXPECT_EQ(*title, "Banner Ad Vimbel - b-slides.tv2");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(model.movieModified);
  EXPECT_NE(model.findMovie("Banner Vimbel Movie"), nullptr);
  EXPECT_EQ(dialog.width, 468);
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    EXPECT_TRUE(dialog.screen(screen).active) << screen;
    EXPECT_FALSE(dialog.screen(screen).text.empty()) << screen;
    EXPECT_FALSE(dialog.screen(screen).imageFile.empty()) << screen;
  }
}

TEST(BannerDocumentTest, MissingSlideShowIsNamed) {
  test::TempDir empty;
  Model model;
  BannerDialog dialog;
  startBannerEditor(model, dialog);
  test::RecordingUi ui;
  RandomSource random(1);
  // An empty folder holds no slide show, so loading returns nothing and shows exactly one notice.
  EXPECT_FALSE(loadSlideShow(model, dialog, empty.path().string(), ui, random));
  EXPECT_EQ(ui.messages,
            (std::vector<test::RecordedMessage>{{"notice", "Notice", "Could not find file,"}}));
}

class BannerEditorTest : public ::testing::Test {
 protected:
  // Autosave is off, and the install folder is the source data folder, before start is called.
  BannerEditorTest() {
    settings.installDirectory = installData;
    settings.autosave = 0;
    editor.start();
  }

  test::TempDir dir;
  Model model;
  Settings settings;
  test::RecordingUi ui;
  RandomSource random{1};
  test::RecordingDesktop desktop;
  // Declared last because it is built from references to the members above, which C++ initialises
  // in declaration order.
  BannerEditor editor{{model, settings, ui, random}, desktop};
};

TEST_F(BannerEditorTest, SaveNewOpenShowsTheSameFields) {
  BannerDialog& fields = editor.fields;
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    BannerScreen& screenFields = fields.screen(screen);
    screenFields.active = true;
    screenFields.text = "Screen " + std::to_string(screen);
    screenFields.transition = screen + 3;
    screenFields.transitionDuration = 0.5f;
    screenFields.link = screen == 5;
    // Gives text effects 7 to 11 and transitions 4 to 8, with only screen 5 linked.
    editor.chooseTextEffect(screen, screen + 6);
  }
  fields.frameRate = 12;
  fields.background = {1, 2, 3};
  editor.leaveTimingBox();
  // The snapshot is taken after leaving the timing box and before saving, and the reopened fields
  // must match it screen by screen.
  const BannerDialog saved = fields;
  const auto path = (dir / "five.tv2").string();
  // The save dialog's answer is queued before saveMovieAs asks for it; the window title then names
  // the saved file.
  ui.saveResults.push_back(path);
  ASSERT_TRUE(editor.saveMovieAs());
  EXPECT_EQ(desktop.titles.back(), "Banner Ad Vimbel - five.tv2");

  // New resets screens to their defaults and drops the file name from the title.
  editor.newMovie();
  EXPECT_EQ(fields.screen(3).text, "Enter text here");
  EXPECT_FALSE(fields.screen(3).active);
  EXPECT_EQ(desktop.titles.back(), "Banner Ad Vimbel");

  // Opening the saved file must restore the movie-level fields, reset the current screen to 1 and
  // record 468 × 60 as the previous size.
  ui.openResults.push_back(path);
  editor.openMovie();
  EXPECT_EQ(fields.frameRate, 12);
  EXPECT_EQ(fields.background, (RgbColour{1, 2, 3}));
  EXPECT_EQ(fields.currentScreen, 1);
  EXPECT_EQ(fields.previousSize, (MovieSize{468, 60}));
  test::expectSameScreens(saved, fields);
}

TEST_F(BannerEditorTest, PublishTakesTheEditsSinceTheLastCopy) {
  editor.fields.screen(2).active = true;
  editor.fields.screen(2).transition = 5;
  // No explicit copy to the model is made. Publishing itself carries screen 2's edits into its
  // scene, as the active flag and transition 5 show.
  editor.publish();
  EXPECT_EQ(desktop.publishDialogs, 1);
  const SceneRecord* scene = model.findScene("Banner Vimbel Scene 2");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->active, 1);
  EXPECT_EQ(bannerTransitionOfScene(*scene, 0), 5);
}

TEST_F(BannerEditorTest, EditPathOpensTheEditorTheEffectCallsFor) {
  // The path editor's kind follows the screen's text effect: 12 is straight, 13 is curved, and
  // screen 1, left at its start effect, is stationary.
  editor.chooseTextEffect(2, 12);  // Slide In
  EXPECT_EQ(editor.pathEditor(2).kind(), PathKind::straight);
  EXPECT_EQ(editor.pathEditor(2).pathName(), "Banner Vimbel Path 2");
  editor.chooseTextEffect(2, 13);  // Trajectory
  EXPECT_EQ(editor.pathEditor(2).kind(), PathKind::curved);
  EXPECT_EQ(editor.pathEditor(1).kind(), PathKind::stationary);
}

TEST_F(BannerEditorTest, SlideShowFromTheBuiltInList) {
  // Entry 1 loads the slide show from the install folder without asking the user anything.
  editor.chooseBuiltInMovie(1);
  EXPECT_EQ(desktop.titles.back(), "Banner Ad Vimbel - b-slides.tv2");
  EXPECT_TRUE(model.movieModified);
  EXPECT_EQ(editor.fields.screen(3).text, "Pictures behind");
  EXPECT_TRUE(ui.texts("ask").empty());
}

TEST(BannerScreensTest, SwitchingScreensShowsTheirColour) {
  Model model;
  BannerDialog dialog;
  startBannerEditor(model, dialog);
  model.findScene("Banner Vimbel Scene 4")->backgroundGreen = 200;
  // Showing a screen reads its scene's background colour into the dialog's screen colour.
  showScreen(model, dialog, 4);
  EXPECT_EQ(dialog.currentScreen, 4);
  EXPECT_EQ(dialog.screenColour, (RgbColour{0, 200, 0}));
}

TEST(BannerScreensTest, ScreenColourGoesIntoTheSceneAtOnce) {
  Model model;
  BannerDialog dialog;
  startBannerEditor(model, dialog);
  showScreen(model, dialog, 2);
  test::RecordingUi ui;
  ui.colourResults.push_back(RgbColour{10, 20, 30});
  // A chosen colour goes into the current screen's scene at once and marks the movie modified.
  EXPECT_TRUE(chooseScreenColour(model, dialog, ui));
  const SceneRecord& scene = *model.findScene("Banner Vimbel Scene 2");
  EXPECT_EQ(scene.backgroundBlue, 30);
  EXPECT_TRUE(model.movieModified);
  // A cancelled choice returns false and leaves the movie background at its default.
  ui.colourResults.push_back(std::nullopt);
  EXPECT_FALSE(chooseMovieBackground(model, dialog, ui));
  EXPECT_EQ(dialog.background, (RgbColour{}));
}

TEST(BannerScreensTest, TextButtonRoundTrip) {
  Model model;
  BannerDialog dialog;
  startBannerEditor(model, dialog);
  dialog.screen(1).text = "Mine";
  ObjectRecord* object = beginScreenTextEdit(model, dialog, 1);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->looks[0].text, "Mine");
  // Text returned from the text editor loses its trailing blanks and its line break.
  endScreenTextEdit(model, dialog, 1, "Theirs  \r\n");
  EXPECT_EQ(dialog.screen(1).text, "Theirs");
}

}  // namespace
}  // namespace vimbel
