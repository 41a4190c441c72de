/*
 * Checks the path editor, which maps a movie's pixels onto a dialog's movie window and lets a
 * press pick up and drag a path's squares. It keeps whole drags and clears as undo steps and
 * writes the points back to every effect record of the path's name. The tests drive it as a dialog
 * would: press, any number of moves, then release, with ok writing the model last. A fixture gives
 * a 400 by 300 movie with two path records whose names differ only in case, plus a scale record
 * that must stay untouched.
 */
#include <gtest/gtest.h>

#include "editors/paths/PathEditor.h"
#include "editors/paths/PathEditorHelp.h"
#include "model/Kinds.h"
#include "model/Model.h"

namespace vimbel {
namespace {

TEST(PathEditor, MapsMoviePixelsToTheDialogsMovieWindow) {
  const PathEditor editor(PathKind::curved, "P", 320, 240);
  // Movie (0,0) lands at screen (30,36), so (10,10) goes to (40,43). The axes scale differently:
  // 150 movie pixels across become 153 on screen, while 110 down become 80.
  EXPECT_EQ(editor.toScreen({10, 10}), (IntPoint{40, 43}));
  EXPECT_EQ(editor.toScreen({160, 120}), (IntPoint{193, 123}));
  EXPECT_EQ(editor.toMovie({30, 36}), (IntPoint{0, 0}));
  // A square reaches 4 pixels to each side of its point's screen position, so (40,43) gives 36 to
  // 44 across and 39 to 47 down.
  EXPECT_EQ(editor.square(pathStart), (ScreenRect{36, 39, 44, 47}));
  // Values beyond the window are kept; their squares are simply off the window.
  EXPECT_EQ(editor.toScreen({-200, 0}), (IntPoint{-174, 36}));
}

TEST(PathEditor, APressSnapsTheSquareItHitsAndOnlyInsideTheMargin) {
  PathEditor editor(PathKind::stationary, "P", 320, 240);
  editor.points[pathStart] = {0, 0};  // drawn at (30, 36)
  // A press two pixels right of and below the drawn centre still hits the square, and the point
  // becomes (1,2), not its old (0,0).
  EXPECT_TRUE(editor.press({32, 38}));
  EXPECT_EQ(editor.points[pathStart], (IntPoint{1, 2}));
  editor.release();

  editor.points[pathStart] = {0, 0};
  // A press exactly on the drawn position gives back (0,0).
  EXPECT_TRUE(editor.press({30, 36}));
  EXPECT_EQ(editor.points[pathStart], (IntPoint{0, 0}));
  editor.release();

  // The margin's bounds are exclusive; a square there cannot be picked up.
  editor.points[pathStart] = {338, 8};  // drawn at (375, 41)
  EXPECT_EQ(editor.toScreen(editor.points[pathStart]), (IntPoint{375, 41}));
  // Even a press at the square's own centre fails while the square sits in the margin, so no drag
  // begins.
  EXPECT_FALSE(editor.press({375, 50 - 9}));
  EXPECT_FALSE(editor.dragged());
  EXPECT_FALSE(editor.press({375, 50}));
  // Neither failed press moved the point.
  EXPECT_EQ(editor.points[pathStart], (IntPoint{338, 8}));
  // A press that misses every square starts no drag.
  EXPECT_FALSE(editor.press({200, 200}));
  // Without a drag, move reports false.
  EXPECT_FALSE(editor.move({210, 200}));
}

TEST(PathEditor, TheEndSquareOverTheStartSquareIsDragged) {
  PathEditor editor(PathKind::curved, "P", 320, 240);
  // With both squares on one spot the press must choose between them, and the end square wins.
  editor.points[pathEnd] = editor.points[pathStart];
  ASSERT_TRUE(editor.press(editor.toScreen(editor.points[pathStart])));
  EXPECT_EQ(editor.dragged(), pathEnd);
  EXPECT_TRUE(editor.move({100, 100}));
  EXPECT_EQ(editor.points[pathEnd], editor.toMovie({100, 100}));
  // Only the dragged point moves; the start keeps its default (10,10).
  EXPECT_EQ(editor.points[pathStart], (IntPoint{10, 10}));
  // Outside the margin the point stays where it was last set.
  EXPECT_FALSE(editor.move({400, 100}));
  EXPECT_EQ(editor.points[pathEnd], editor.toMovie({100, 100}));
  editor.release();
  // After release, moves change nothing.
  EXPECT_FALSE(editor.move({120, 100}));
}

TEST(PathEditor, ClearBringsBackTheDefaults) {
  // Defaults depend on the kind: a straight path resets its start and end, a curved one its curve
  // point too, and a stationary one its start.
  PathEditor straight(PathKind::straight, "P", 640, 480);
  straight.points = {{{1, 2}, {3, 4}, {5, 6}}};
  straight.clear();
  EXPECT_EQ(straight.points[pathStart], (IntPoint{10, 10}));
  EXPECT_EQ(straight.points[pathEnd], (IntPoint{50, 50}));
  PathEditor curved(PathKind::curved, "P", 640, 480);
  curved.points[pathCurve] = {0, 0};
  curved.clear();
  EXPECT_EQ(curved.points[pathCurve], (IntPoint{90, 50}));
  PathEditor stationary(PathKind::stationary, "P", 640, 480);
  stationary.clear();
  EXPECT_EQ(stationary.points[pathStart], (IntPoint{100, 100}));
}

TEST(PathEditor, UndoTakesBackOneWholeDragOrClearAndRedoBringsItAgain) {
  PathEditor editor(PathKind::straight, "P", 320, 240);
  const auto start = editor.points;
  ASSERT_TRUE(editor.press(editor.toScreen(editor.points[pathEnd])));
  // Four moves inside one press and release make a single undo step.
  for (int x = 100; x <= 160; x += 20) EXPECT_TRUE(editor.move({x, 120}));
  editor.release();
  const auto dragged = editor.points;
  ASSERT_NE(dragged, start);
  editor.clear();

  EXPECT_TRUE(editor.undo());
  EXPECT_EQ(editor.points, dragged);
  EXPECT_TRUE(editor.undo());
  EXPECT_EQ(editor.points, start);
  // Before the first recorded step there is nothing left to undo.
  EXPECT_FALSE(editor.undo());
  EXPECT_TRUE(editor.redo());
  EXPECT_EQ(editor.points, dragged);

  // A new drag drops what could be redone.
  ASSERT_TRUE(editor.press(editor.toScreen(editor.points[pathStart])));
  // Even a press and release with no move counts as a drag and empties the redo list.
  editor.release();
  EXPECT_FALSE(editor.redo());
}

// Both path records get float points and a repeat count of 2, so tests can see what ok cuts,
// overwrites or keeps.
class PathEditorOkTest : public ::testing::Test {
 protected:
  PathEditorOkTest() {
    model.currentMovieWidth = 400;
    model.currentMovieHeight = 300;
    for (int i = 0; i < 2; ++i) {
      EffectRecord* path = model.createEffect(i == 0 ? "Text Vimbel Path" : "TEXT VIMBEL PATH");
      path->repeatCount = 2;
      path->points[0] = {12.7f, 13.2f};
      path->points[1] = {-5.9f, 40.0f};
      path->points[2] = {7.0f, 8.0f};
      paths[i] = path;
    }
    model.createEffect("Text Vimbel Scale")->repeatCount = 2;
  }
  Model model;
  EffectRecord* paths[2] = {};
};

TEST_F(PathEditorOkTest, StationaryOkWritesEveryPathOfTheNameAndRunsItOnce) {
  // The name is matched regardless of case, and the float points are cut to whole numbers: 12.7
  // and 13.2 become (12,13).
  PathEditor editor = PathEditor::forEffect(PathKind::stationary, model, "text vimbel path");
  EXPECT_EQ(editor.points[pathStart], (IntPoint{12, 13}));
  editor.points[pathStart] = {30, 40};
  ASSERT_TRUE(editor.ok(model));
  // Both records get the new kind and start. Point 1 keeps -5.9 because a stationary path writes
  // only its start, the repeat count drops to 1, and the design size comes from the model's 400 by
  // 300 movie.
  for (const EffectRecord* path : paths) {
    EXPECT_EQ(path->effectKind, EffectKind::stationaryPath);
    EXPECT_EQ(path->points[0].x, 30.0f);
    EXPECT_EQ(path->points[0].y, 40.0f);
    EXPECT_EQ(path->points[1].x, -5.9f);
    EXPECT_EQ(path->repeatCount, 1);
    EXPECT_EQ(path->designWidth, 400);
    EXPECT_EQ(path->designHeight, 300);
  }
  // The scale record of another name keeps its count.
  EXPECT_EQ(model.findEffect("Text Vimbel Scale")->repeatCount, 2);
  EXPECT_TRUE(model.movieModified);
}

TEST_F(PathEditorOkTest, CurvedOkKeepsTheRepeatCount) {
  PathEditor editor = PathEditor::forEffect(PathKind::curved, model, "Text Vimbel Path");
  // -5.9 becomes -5, so the cut is toward zero, not down.
  EXPECT_EQ(editor.points[pathEnd], (IntPoint{-5, 40}));
  ASSERT_TRUE(editor.ok(model));
  EXPECT_EQ(paths[1]->effectKind, EffectKind::curvedPath);
  EXPECT_EQ(paths[1]->points[1].x, -5.0f);
  EXPECT_EQ(paths[1]->points[2].y, 8.0f);
  // Unlike a stationary path, a curved one keeps the record's repeat count of 2.
  EXPECT_EQ(paths[1]->repeatCount, 2);
}

TEST_F(PathEditorOkTest, APathNameOfNoRecordWritesNothing) {
  const PathEditor editor(PathKind::straight, "Nothing", 320, 240);
  // With no record of that name, ok fails and leaves the movie unmodified.
  EXPECT_FALSE(editor.ok(model));
  EXPECT_FALSE(model.movieModified);
}

TEST(PathEditorHelp, CaptionsAndTexts) {
  EXPECT_EQ(pathEditorCaption(PathKind::straight), "Straight Path Effect");
  EXPECT_EQ(pathEditorHelpCaption(PathKind::straight), "Help and Hints - Direct Path Effect");
  // Calling rfind from position 0 tests that the help text begins with this prefix; its lines are
  // split by carriage returns.
  EXPECT_EQ(pathEditorHelpText(PathKind::stationary).rfind(
                "Click each square to move it around the screen.\rThe green square is the position of the "
                "path.\rThe blue area",
                0),
            0u);
}

}  // namespace
}  // namespace vimbel
