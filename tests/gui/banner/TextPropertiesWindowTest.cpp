/*
 * Checks the text properties dialog against one stored text object. It covers what the dialog
 * shows on opening, that OK writes the look back to the object and marks the movie modified, and
 * that Cancel or a box that fails to parse leaves the object alone. It also checks that the sample
 * is redrawn through a short single-shot timer. The fixture builds the model and object first and
 * the dialog last, handing it the object, model and recording ui.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <memory>

#include "gui/ColourSwatch.h"
#include "gui/GuiTestApplication.h"
#include "gui/banner/TextPropertiesWindow.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "support/RecordingUi.h"

namespace vimbel::gui {
namespace {

class TextPropertiesWindowTest : public ::testing::Test, test::WithGuiApplication {
 protected:
  TextPropertiesWindowTest() {
    stored = model.createObject("Banner Vimbel Object 1");
    stored->objectKind() = ObjectKind::text;
    ObjectLook& look = stored->looks[0];
    look.text = "Hello";
    look.fontName = "DejaVu";
    look.fontSize = 32;
    look.colours.fillRed = 255;
    look.colours.fillOpacity = 100;
    look.horizontalAlign = 1;
    model.currentMovieWidth = 468;
    model.currentMovieHeight = 60;
    // Cleared after the setup writes, so each test sees only the changes made by the dialog.
    model.movieModified = false;
    window = std::make_unique<TextPropertiesWindow>(*stored, model, ui, RgbColour{0, 0, 0}, nullptr);
  }

  QLineEdit* box(const QString& name) {
    // Finds an edit box by its accessible name, giving nullptr when no box has that name.
    for (QLineEdit* box : dialog().findChildren<QLineEdit*>())
      if (box->accessibleName() == name) return box;
    return nullptr;
  }

  TextPropertiesWindow& dialog() { return *window; }

  Model model;
  ObjectRecord* stored = nullptr;
  test::RecordingUi ui;
  // Declared last, so it is destroyed before the model and ui it was given.
  std::unique_ptr<TextPropertiesWindow> window;
};

TEST_F(TextPropertiesWindowTest, OpensWithTheObjectsLook) {
  EXPECT_EQ(dialog().windowTitle(), "Text Properties");
  EXPECT_EQ(dialog().textBox().toPlainText(), "Hello");
  // The lists select their first entry that begins with the object's values.
  EXPECT_TRUE(dialog().fontList().currentText().startsWith("DejaVu")) << dialog().fontList().currentText().toStdString();
  EXPECT_EQ(dialog().sizeList().currentText(), "32");
  EXPECT_EQ(box("Fill Opacity (%)")->text(), "100");
}

TEST_F(TextPropertiesWindowTest, OkWritesTheObjectAtOnce) {
  dialog().textBox().selectAll();
  QTest::keyClicks(&dialog().textBox(), "Two");
  // Return starts a new line, which OK stores as a CR LF pair and counts as two lines.
  QTest::keyClick(&dialog().textBox(), Qt::Key_Return);
  QTest::keyClicks(&dialog().textBox(), "lines");
  ui.colourResults.push_back(RgbColour{1, 2, 3});
  for (ColourSwatch* swatch : dialog().findChildren<ColourSwatch*>())
    if (swatch->accessibleName() == "Outline colour") QTest::mouseClick(swatch, Qt::LeftButton);
  EXPECT_FALSE(model.movieModified);  // a colour click alone changes nothing yet
  dialog().ok();
  EXPECT_EQ(dialog().result(), QDialog::Accepted);
  const ObjectLook& look = stored->looks[0];
  EXPECT_EQ(look.text, "Two\r\nlines");
  EXPECT_EQ(look.lineCount, 2);
  EXPECT_EQ(look.colours.outlineBlue, 3);
  EXPECT_EQ(look.fontSize, 32);
  EXPECT_EQ(look.fontName, dialog().fontList().currentText().toStdString());
  EXPECT_TRUE(model.movieModified);
  EXPECT_EQ(dialog().resultText(), "Two\r\nlines");
}

TEST_F(TextPropertiesWindowTest, CancelLeavesTheObject) {
  QTest::keyClicks(&dialog().textBox(), " there");
  dialog().reject();
  EXPECT_EQ(stored->looks[0].text, "Hello");
  EXPECT_EQ(dialog().resultText(), "Hello");
  EXPECT_FALSE(model.movieModified);
}

TEST_F(TextPropertiesWindowTest, ABoxThatDoesNotParseKeepsTheDialogOpen) {
  // Outline Width must parse as a number; given text, the dialog reports one error and stays open.
  box("Outline Width")->setText("wide");
  dialog().ok();
  EXPECT_NE(dialog().result(), QDialog::Accepted);
  EXPECT_EQ(ui.texts("error").size(), 1u);
  EXPECT_FALSE(model.movieModified);
}

TEST_F(TextPropertiesWindowTest, TheSampleWaitsFiftyMillisecondsAfterAnEdit) {
  // Stopped first, so isActive below can only come from the edit restarting it.
  dialog().sampleTimer().stop();
  QTest::keyClicks(&dialog().textBox(), "!");
  EXPECT_TRUE(dialog().sampleTimer().isActive());
  EXPECT_EQ(dialog().sampleTimer().interval(), 50);
  EXPECT_TRUE(dialog().sampleTimer().isSingleShot());
}

}  // namespace
}  // namespace vimbel::gui
