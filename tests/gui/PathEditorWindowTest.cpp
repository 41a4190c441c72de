/*
 * Tests the path editor window over a model holding the default Text movie. Dragging the start
 * square to the corner sets it to 0, 0, and a click outside the drag area changes nothing. Typed
 * values reach the stored effect when Ok is pressed.
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "editors/text/TextDialogFields.h"
#include "editors/text/TextMovie.h"
#include "gui/GuiTestApplication.h"
#include "gui/PathEditorWindow.h"
#include "model/Model.h"
#include "support/RecordingUi.h"

namespace vimbel::gui {
namespace {

class PathEditorWindowTest : public ::testing::Test, test::WithGuiApplication {
 protected:
  // The default text movie gives the window an effect to start from; the start x box shows 10
  // before any drag.
  PathEditorWindowTest() {
    TextDialogFields fields;
    buildDefaultTextMovie(model, fields);
  }

  Model model;
  test::RecordingUi ui;
};

TEST_F(PathEditorWindowTest, AClickOnTheMovieWindowCornerSnapsTheSquareThere) {
  PathEditorWindow window(PathEditor(PathKind::straight, "Text Vimbel Path", 320, 240), model, ui, nullptr);
  EXPECT_EQ(window.box(pathStart, 0).text(), "10");
  // The start square is drawn at (40, 43); a press on it drags it.
  QTest::mousePress(&window.canvas(), Qt::LeftButton, {}, QPoint(40, 43));
  QTest::mouseMove(&window.canvas(), QPoint(30, 36));
  QTest::mouseRelease(&window.canvas(), Qt::LeftButton, {}, QPoint(30, 36));
  EXPECT_EQ(window.box(pathStart, 0).text(), "0");
  EXPECT_EQ(window.box(pathStart, 1).text(), "0");
  // Outside the drag area nothing happens.
  QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, QPoint(376, 50));
  EXPECT_EQ(window.box(pathEnd, 0).text(), "50");
}

TEST_F(PathEditorWindowTest, TypedValuesClearAndOkReachTheEffect) {
  PathEditorWindow window(PathEditor(PathKind::curved, "Text Vimbel Path", 320, 240), model, ui, nullptr);
  window.box(pathCurve, 0).setText("-200");
  QTest::mouseClick(&window.canvas(), Qt::LeftButton, {}, QPoint(200, 200));  // reads the boxes
  EXPECT_EQ(window.editor().points[pathCurve].x, -200);
  window.box(pathEnd, 1).setText("77");
  // Ok stores the editor's points in the model's effect of that name and marks the movie modified.
  window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  const EffectRecord* path = model.findEffect("Text Vimbel Path");
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->effectKind, 10);
  // As stored, points index 2 holds the curve point and index 1 the end point.
  EXPECT_EQ(path->points[2].x, -200.0f);
  EXPECT_EQ(path->points[1].y, 77.0f);
  EXPECT_TRUE(model.movieModified);
}

}  // namespace
}  // namespace vimbel::gui
