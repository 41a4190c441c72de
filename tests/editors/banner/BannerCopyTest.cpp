/*
 * Checks how the banner dialog's per-screen fields are copied into model records by
 * bannerDialogToModel and read back by bannerModelToDialog. Each test starts from the editor's
 * starting state and edits dialog fields. Where timing matters, it recomputes totals with
 * updateScreenTotals. It then copies to the model and looks up the named scene, object, effect,
 * event, action and movie records. The timing cases share one fixed screen-1 timing, so totals,
 * scene lengths and event start times can be checked as exact sums.
 */
#include <gtest/gtest.h>

#include "editors/banner/BannerDialogToModel.h"
#include "editors/banner/BannerDocument.h"
#include "editors/banner/BannerModelToDialog.h"
#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerTextEffects.h"
#include "editors/banner/BannerTiming.h"
#include "editors/banner/SameScreens.h"
#include "model/Kinds.h"

namespace vimbel {
namespace {

class BannerCopyTest : public ::testing::Test {
 protected:
  // Each test gets a model and dialog filled as the editor starts them, so records such as Banner
  // Vimbel Scene 1 already exist before any copy.
  void SetUp() override { startBannerEditor(model, dialog); }

  // Screen 1 timed as a user would type it: transition 0.5, wait 1, effect 2,
  // hold 1, cleared 0.5.
  void timeScreenOne(int effect, const std::string& text) {
    BannerScreen& fields = dialog.screen(1);
    fields.text = text;
    fields.textEffect = effect;
    fields.transitionDuration = 0.5f;
    fields.wait = 1;
    fields.effectDuration = 2;
    fields.hold = 1;
    fields.cleared = 0.5f;
    // Delay counts once per timed piece, and only for effects that break the text apart: effect 0
    // gives a total of 5, while effect 7 on Hello gives 5 + 5 × 0.25 = 6.25.
    fields.delay = 0.25f;
    // Recomputes the screen totals, which the tests read before any copy to the model.
    updateScreenTotals(model, dialog);
  }

  Model model;
  BannerDialog dialog;
};

TEST_F(BannerCopyTest, StationaryScreenTotalSceneAndHide) {
  timeScreenOne(0, "Hello");
  // 0.5 + 1 + 2 + 1 + 0.5 = 5.
  EXPECT_FLOAT_EQ(dialog.screen(1).total, 5.0f);
  bannerDialogToModel(model, dialog);
  // The scene is 0.5 shorter than the total, the hide event starts at wait + effect + hold = 1 + 2
  // + 1 = 4, and the path event starts at the wait, 1.
  EXPECT_FLOAT_EQ(model.findScene("Banner Vimbel Scene 1")->duration, 4.5f);
  EXPECT_EQ(model.findEffect("Banner Vimbel Hide 1")->active, 1);
  EXPECT_FLOAT_EQ(model.findEvent("Banner Vimbel Hide Event 1")->startTime, 4.0f);
  EXPECT_FLOAT_EQ(model.findEvent("Banner Vimbel Path Event 1")->startTime, 1.0f);
}

TEST_F(BannerCopyTest, LinesToLettersCountsFiveLetters) {
  // Five timed pieces, one per letter of Hello: the total is 5 + 5 × 0.25 = 6.25, the clone effect
  // makes 5 copies and the scene is again 0.5 shorter, 5.75.
  timeScreenOne(7, "Hello");
  EXPECT_EQ(screenTimedPieces(model, dialog, 1), 5);
  EXPECT_FLOAT_EQ(dialog.screen(1).total, 6.25f);
  bannerDialogToModel(model, dialog);
  EXPECT_EQ(model.findEffect("Banner Vimbel Clone 1")->cloneCount, 5);
  EXPECT_FLOAT_EQ(model.findScene("Banner Vimbel Scene 1")->duration, 5.75f);
}

TEST_F(BannerCopyTest, SeveralLinesCountAsLines) {
  timeScreenOne(7, "One\r\nTwo\r\nThree");
  // The test sets the object's line count itself; with 3 lines, the timed pieces are 3 rather than
  // one per letter.
  model.findObject("Banner Vimbel Object 1")->looks[0].lineCount = 3;
  EXPECT_EQ(screenTimedPieces(model, dialog, 1), 3);
}

TEST_F(BannerCopyTest, UntickedScreenKeepsItsRecordsButIsInactive) {
  dialog.screen(3).active = true;
  bannerDialogToModel(model, dialog);
  EXPECT_EQ(model.findScene("Banner Vimbel Scene 3")->active, 1);
  // Unticking must neither delete the screen's object nor add or remove effects; only the scene's
  // active flag drops to 0.
  const auto effectsBefore = model.effects().size();
  dialog.screen(3).active = false;
  bannerDialogToModel(model, dialog);
  EXPECT_EQ(model.findScene("Banner Vimbel Scene 3")->active, 0);
  EXPECT_NE(model.findObject("Banner Vimbel Object 3"), nullptr);
  EXPECT_EQ(model.effects().size(), effectsBefore);
}

TEST_F(BannerCopyTest, AnImageBoxOfBlanksGivesAColourBackground) {
  // A box of blanks counts as no image, giving background kind 0 and no file. Trailing blanks are
  // trimmed from a real name, which gives kind 1.
  dialog.screen(1).imageFile = "   ";
  dialog.screen(2).imageFile = "slide.jpg  ";
  bannerDialogToModel(model, dialog);
  EXPECT_EQ(model.findScene("Banner Vimbel Scene 1")->backgroundKind, 0);
  EXPECT_EQ(model.findScene("Banner Vimbel Scene 1")->backgroundImageFile, "");
  EXPECT_EQ(model.findScene("Banner Vimbel Scene 2")->backgroundKind, 1);
  EXPECT_EQ(model.findScene("Banner Vimbel Scene 2")->backgroundImageFile, "slide.jpg");
}

TEST_F(BannerCopyTest, EmptyTextSwitchesTheTextObjectOff) {
  // Emptying screen 2's text turns off only that screen's text object.
  dialog.screen(2).text.clear();
  bannerDialogToModel(model, dialog);
  EXPECT_EQ(model.findObject("Banner Vimbel Object 2")->active, 0);
  EXPECT_EQ(model.findObject("Banner Vimbel Object 1")->active, 1);
}

TEST_F(BannerCopyTest, LinkAndMovieFieldsReachTheRecords) {
  dialog.width = 400;
  dialog.height = 80;
  dialog.frameRate = 12;
  dialog.background = {10, 20, 30};
  dialog.screen(4).link = true;
  dialog.screen(4).url = "http://example.org/";
  dialog.screen(4).targetWindow = "_top";
  bannerDialogToModel(model, dialog);
  const MovieRecord& movie = *model.findMovie(bannerMovieName);
  EXPECT_EQ(movie.width, 400);
  EXPECT_EQ(movie.htmlHeight, 80);
  EXPECT_EQ(movie.frameRate, 12);
  EXPECT_EQ(movie.backgroundBlue, 30);
  const ObjectRecord& link = *model.findObject("Banner Vimbel Link 4");
  EXPECT_EQ(link.active, 1);
  EXPECT_EQ(link.buttonActions[1].url, "http://example.org/");
  EXPECT_EQ(link.buttonActions[0].targetWindow, "_top");
  EXPECT_EQ(model.findAction("Banner Vimbel Link Action 4")->url, "http://example.org/");
  // The link path's first point sits at half the 400-wide movie, 200. Screen 3 has no link ticked,
  // so its link object is off.
  EXPECT_FLOAT_EQ(model.findEffect("Banner Vimbel Link Path 4")->points[0].x, 200.0f);
  EXPECT_EQ(model.findObject("Banner Vimbel Link 3")->active, 0);
}

// A dialog with every screen filled differently comes back the same from the
// model, except what the copy computes.
TEST_F(BannerCopyTest, ModelToDialogReadsBackWhatTheCopyWrote) {
  // Every screen gets distinct values: text effects 2, 5, 8, 11, 14, transitions 1, 3, 5, 7, 9,
  // links on even screens only and an image only on screen 3.
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    BannerScreen& fields = dialog.screen(screen);
    fields.active = true;
    fields.text = "Screen " + std::to_string(screen);
    chooseBannerTextEffect(model, dialog, screen, screen * 3 - 1);
    fields.transition = screen * 2 - 1;
    fields.transitionDuration = 0.5f * static_cast<float>(screen);
    fields.wait = 0.25f;
    fields.cleared = 0.5f;
    fields.link = screen % 2 == 0;
    fields.url = "http://example.org/" + std::to_string(screen);
    fields.targetWindow = "_self";
    fields.imageFile = screen == 3 ? "x.jpg" : "";
    fields.imageType = screen == 3 ? 1 : 0;
  }
  // Totals are computed before the copy so the dialog already holds the computed fields when it is
  // compared with the read-back.
  updateScreenTotals(model, dialog);
  bannerDialogToModel(model, dialog);
  BannerDialog readBack;
  // Only the movie name is carried over; every other field in readBack must come from the model.
  readBack.movieName = dialog.movieName;
  bannerModelToDialog(model, readBack);
  test::expectSameScreens(dialog, readBack);
}

}  // namespace
}  // namespace vimbel
