/*
 * Checks what choosing a built-in text effect does in a started Text editor: the dialog fields it
 * sets, the path points and kinds it writes to the model, and the save question it asks first when
 * the movie has changed. A fixed random seed keeps the results repeatable. The point helper reads
 * the text path record's float points cut to whole numbers.
 */
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "editors/RecordingDesktop.h"
#include "editors/text/TextEditor.h"
#include "editors/text/TextEffects.h"
#include "editors/text/TextMovie.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "support/RecordingUi.h"

namespace vimbel {
namespace {

class TextEffectsTest : public ::testing::Test {
 protected:
  // Every test needs a started editor before it applies effects.
  TextEffectsTest() { editor.start(); }

  // Casting to int cuts the float coordinates toward zero.
  IntPoint point(int i) const {
    const PathPoint& p = model.findEffect(textPathName)->points[static_cast<std::size_t>(i)];
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }

  Model model;
  Settings settings;
  test::RecordingUi ui;
  RandomSource random{1};
  test::RecordingDesktop desktop;
  TextEditor editor{{model, settings, ui, random}, desktop};
};

TEST_F(TextEffectsTest, TrajectoryPointsOnA320By240Movie) {
  editor.applyTextEffect(12);
  // Effect 12 puts its first and last points off the 320 by 240 movie, at (336,252) and (112,-24).
  EXPECT_EQ(point(0), (IntPoint{336, 252}));
  EXPECT_EQ(point(1), (IntPoint{32, 204}));
  EXPECT_EQ(point(2), (IntPoint{112, -24}));
  // The path editor opens as a curved path whose end square is the record's point 1.
  const PathEditor pathEditor = editor.pathEditor();
  EXPECT_EQ(pathEditor.kind(), PathKind::curved);
  EXPECT_EQ(pathEditor.points[pathEnd], (IntPoint{32, 204}));
  const EffectRecord& path = *model.findEffect(textPathName);
  EXPECT_EQ(path.effectKind, EffectKind::curvedPath);
  EXPECT_EQ(model.findEffect("Text Vimbel Clone")->active, 1);
  // Applying a built-in effect to an unchanged movie leaves it unmodified.
  EXPECT_FALSE(model.movieModified);
}

TEST_F(TextEffectsTest, FlyInAndOutEndsWhereItsControlPointIs) {
  editor.applyTextEffect(5);
  // For effect 5, the end point and the control point coincide at (48,120).
  EXPECT_EQ(point(1), point(2));
  EXPECT_EQ(point(1), (IntPoint{48, 120}));
  EXPECT_EQ(model.findEffect("Text Vimbel Scale")->repeatCount, 2);
}

TEST_F(TextEffectsTest, EachEntrySetsItsFields) {
  struct Case {
    int index;
    float duration, hold, delay;
    bool breakApart, scale, opacity, rotate;
    PathKind path;
  };
  // Each row gives the index, duration, hold, break-apart delay, the break-apart, scale, opacity
  // and rotate switches, and the path kind.
  const Case cases[] = {
      {0, 1, 0, 0.25f, false, false, false, false, PathKind::stationary},
      {1, 1, 0, 0.25f, false, false, true, false, PathKind::stationary},
      {4, 4, 1, 0.25f, false, true, false, false, PathKind::curved},
      {8, 2, 1, 0.25f, true, false, false, true, PathKind::stationary},
      {11, 1, 1, 0.5f, true, false, false, false, PathKind::straight},
      {13, 0.1f, 1, 0.3f, true, false, true, false, PathKind::stationary},
  };
  // Entries are applied one after another on the same editor, so each one must set every checked
  // field itself.
  for (const Case& c : cases) {
    editor.applyTextEffect(c.index);
    const TextDialogFields& f = editor.fields;
    EXPECT_FLOAT_EQ(f.effectDuration, c.duration) << c.index;
    EXPECT_FLOAT_EQ(f.hold, c.hold) << c.index;
    EXPECT_FLOAT_EQ(f.breakApartDelay, c.delay) << c.index;
    EXPECT_EQ(f.breakApart, c.breakApart) << c.index;
    EXPECT_EQ(f.scaleEffect, c.scale) << c.index;
    EXPECT_EQ(f.opacityEffect, c.opacity) << c.index;
    EXPECT_EQ(f.rotateEffect, c.rotate) << c.index;
    EXPECT_EQ(f.pathType, c.path) << c.index;
    EXPECT_EQ(f.builtInEffect, c.index);
  }
  // Entry 8 stores the y axis in the rotate record as 4 and sets the clone's piece rotate mode to
  // 2; entry 9 stores 3.
  editor.applyTextEffect(8);
  EXPECT_EQ(editor.fields.rotationAxis, RotationAxis::y);
  EXPECT_EQ(model.findEffect("Text Vimbel Rotate")->rotateAxis, 4);
  EXPECT_EQ(model.findEffect("Text Vimbel Clone")->pieceRotateMode, 2);
  editor.applyTextEffect(9);
  EXPECT_EQ(model.findEffect("Text Vimbel Rotate")->rotateAxis, 3);
  // The first four entries leave the path points where they are.
  const IntPoint before = point(0);
  // Entry 2 is one of the first four, so applied after entry 9 it leaves point 0 where it was.
  editor.applyTextEffect(2);
  EXPECT_EQ(point(0), before);
}

TEST_F(TextEffectsTest, CancelAtTheSaveQuestionChangesNothingButTheListEntry) {
  editor.markModified();
  const TextDialogFields before = editor.fields;
  // Cancel at the save question applies nothing: only the chosen entry is recorded, and the path
  // stays stationary.
  ui.answers.push_back(Answer::Cancel);
  editor.applyTextEffect(12);
  EXPECT_EQ(ui.texts("ask"), std::vector<std::string>{"The movie has changed.  Would you like to save it?"});
  EXPECT_EQ(editor.fields.builtInEffect, 12);
  TextDialogFields withoutEntry = editor.fields;
  withoutEntry.builtInEffect = before.builtInEffect;
  EXPECT_EQ(withoutEntry, before);
  EXPECT_EQ(model.findEffect(textPathName)->effectKind, EffectKind::stationaryPath);

  // Answering No skips saving and applies the effect, and the movie stays modified.
  ui.answers.push_back(Answer::No);
  editor.applyTextEffect(12);
  EXPECT_EQ(model.findEffect(textPathName)->effectKind, EffectKind::curvedPath);
  EXPECT_TRUE(model.movieModified);
}

}  // namespace
}  // namespace vimbel
