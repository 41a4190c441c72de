/*
 * Checks how a movie's contents follow a change of its size. Font sizes snap to a fixed list, and
 * rescaleModel scales text, figures, path points and clone blocks and updates design sizes. Each
 * test builds records directly in a Model and reads the results.
 */
#include <gtest/gtest.h>

#include "editors/FontSizeList.h"
#include "editors/ResizeMovie.h"
#include "model/Kinds.h"
#include "model/Model.h"

namespace vimbel {
namespace {

TEST(FontSizeList, RescaledSizesComeFromTheList) {
  struct Case {
    int size;
    double factor;
    int expected;
  };
  // Traced: 24 x 3 is taken as 24 x 1.5 = 36; 13 is not on the list, so 14 follows; 100 x 2 = 200
  // is capped at 120; and 7 x 0.1 = 0.7 rises to the smallest size, 4.
  const Case cases[] = {
      {24, 2.0, 48},   // doubled
      {24, 3.0, 36},   // above 2 the factor is halved: 24 x 1.5
      {24, 0.5, 12},   // halved
      {13, 1.0, 14},   // not in the list: the next size up
      {3, 1.0, 4},     // the smallest
      {100, 2.0, 120}, // the largest
      {7, 0.1, 4},
  };
  // The streamed size and factor name the failing case.
  for (const Case& c : cases) EXPECT_EQ(rescaledFontSize(c.size, c.factor), c.expected) << c.size << " x " << c.factor;
}

TEST(ResizeMovie, TextAndPathsFollowTheNewSize) {
  Model model;
  model.createScene("S");
  ObjectRecord* text = model.createObject("T");
  text->objectKind() = ObjectKind::text;
  text->looks[0].fontSize = 24;
  text->looks[0].colours.outlineWidth = 3;
  text->objectWidth() = 100;
  text->objectHeight() = 50;
  EffectRecord* path = model.createEffect("P");
  path->effectKind = EffectKind::curvedPath;
  path->points[0] = {10, 20};
  path->points[2] = {160, 120};
  path->points[3] = {5, 5};  // beyond the points of a curve
  EffectRecord* clone = model.createEffect("C");
  clone->effectKind = EffectKind::clone;
  clone->xBlock.p3 = 10;
  clone->yBlock.p4 = 10;
  EffectRecord* rotate = model.createEffect("R");
  rotate->effectKind = EffectKind::rotate;
  rotate->points[0] = {7, 7};

  // Doubling both sides doubles font size 24 to 48, outline 3 to 6, size 100 by 50 to 200 by 100
  // and the curve's points. Path point 3 and the rotate effect's point are left as they were.
  rescaleModel(model, {320, 240}, {640, 480});

  EXPECT_EQ(text->looks[0].fontSize, 48);
  EXPECT_EQ(text->looks[0].colours.outlineWidth, 6);
  EXPECT_EQ(text->objectWidth(), 200);
  EXPECT_EQ(text->objectHeight(), 100);
  EXPECT_EQ(text->designWidth, 640);
  EXPECT_EQ(path->points[0].x, 20.0f);
  EXPECT_EQ(path->points[0].y, 40.0f);
  EXPECT_EQ(path->points[2].x, 320.0f);
  EXPECT_EQ(path->points[3].x, 5.0f);
  EXPECT_EQ(path->designHeight, 480);
  // The clone's block values scale too: 10 becomes 20.
  EXPECT_EQ(clone->xBlock.p3, 20.0f);
  EXPECT_EQ(clone->yBlock.p4, 20.0f);
  EXPECT_EQ(rotate->points[0].x, 7.0f);
  EXPECT_EQ(model.scenes().head()->designWidth, 640);
}

TEST(ResizeMovie, RoundFiguresKeepTheirProportionsAndAnOldSizeOfZeroCountsAsOne) {
  Model model;
  ObjectRecord* ellipse = model.createObject("E");
  ellipse->objectKind() = ObjectKind::ellipse;
  ellipse->objectWidth() = 40;
  ellipse->objectHeight() = 30;
  // The factors are 2 across and 3 down, yet the ellipse keeps its shape: 40 by 30 becomes 80 by
  // 60.
  rescaleModel(model, {200, 100}, {400, 300});
  EXPECT_EQ(ellipse->objectWidth(), 80);
  EXPECT_EQ(ellipse->objectHeight(), 60);
  // With an old size of 0 by -5, the ellipse stays 80 by 60.
  rescaleModel(model, {0, -5}, {2, 1});
  EXPECT_EQ(ellipse->objectWidth(), 80);
  EXPECT_EQ(ellipse->objectHeight(), 60);
}

}  // namespace
}  // namespace vimbel
