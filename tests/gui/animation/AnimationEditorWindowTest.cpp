// The Animation editor's window on the offscreen platform: its tabs bind
// their fields, a chosen group fills its boxes and count, refused image types
// are told, and a saved movie opens again from the command line.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "app/Settings.h"
#include "editors/animation/ImageFileChoice.h"
#include "gui/GuiTestApplication.h"
#include "gui/HelpAndHintsWindow.h"
#include "gui/Launcher.h"
#include "gui/PictureButton.h"
#include "gui/animation/AnimationEditorWindow.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel::gui {
namespace {

// Each test starts with the Animation editor open. The fixture points the install directory at the
// temporary folder, shows the launcher and clicks its Animation button. Help windows left open are
// deleted on teardown.
class AnimationEditorWindowTest : public ::testing::Test, test::WithGuiApplication {
 protected:
  AnimationEditorWindowTest() {
    settings.installDirectory = folder.path().string();
    launcher.show();
    QTest::mouseClick(&launcher.editorButton(EditorKind::animation), Qt::LeftButton);
  }
  ~AnimationEditorWindowTest() override {
    if (HelpAndHintsWindow* help = HelpAndHintsWindow::current()) delete help;
  }

  // Valid only while the launcher's editor is an animation window.
  AnimationEditorWindow& window() { return *static_cast<AnimationEditorWindow*>(launcher.editor()); }
  // The editor's live dialog state: tests read it, and may write it before showFields() redraws
  // the controls.
  AnimationDialog& fields() { return window().animationEditor().fields; }

  QLineEdit* box(const QString& name) { return window().box(name); }

  // The "..." button of a box, with the file the file dialog answers.
  void chooseFile(int imageBox, const std::filesystem::path& file) {
    // The open result is queued before the click because the button asks the Ui for a file.
    ui.openResults.push_back(file.string());
    QTest::mouseClick(&window().imageButton(imageBox), Qt::LeftButton);
  }

  test::TempDir folder;
  Model model;
  Settings settings;
  test::RecordingUi ui;
  RandomSource random{1};
  Launcher launcher{PreviewServices{model, settings, ui, random}};
};

TEST_F(AnimationEditorWindowTest, OpensOnTheMovieTabWithTheOneByOneBoxes) {
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(window().windowTitle(), "Animation Vimbel");
  EXPECT_EQ(window().tabs().count(), 7);
  EXPECT_EQ(window().tabs().currentIndex(), 0);
  EXPECT_TRUE(window().imageBox(0).isVisible());
  // The group's first-file box is hidden while the one-by-one boxes show; the default frame rate
  // is 10 and the movie starts unmodified.
  EXPECT_FALSE(window().imageBox(firstFileBox).isVisible());
  EXPECT_EQ(box("Frames per second")->text(), "10");
  EXPECT_FALSE(model.movieModified);
  EXPECT_TRUE(ui.messages.empty());
}

// Each tab's controls write their fields, and show them again.
TEST_F(AnimationEditorWindowTest, TabsBindTheirFields) {
  // Each case names a tab, a box label on it, the text typed and a check on the fields afterwards.
  struct Case {
    int tab;
    const char* box;
    const char* typed;
    std::function<bool(const AnimationDialog&)> holds;
  };
  const Case cases[] = {
      {movieTab, "Frames per second", "15", [](const AnimationDialog& d) { return d.frameRate == 15; }},
      {timingTab, "Seconds per Image", "0.5", [](const AnimationDialog& d) { return d.secondsPerImage == 0.5f; }},
      {timingTab, "Hold Duration", "1.5",
       [](const AnimationDialog& d) { return d.hold == 1.5f && d.totalAnimation == 3.5f; }},
      {scaleTab, "Scale End X", "150", [](const AnimationDialog& d) { return d.scaleEndX == 150.0f; }},
      {opacityTab, "Opacity Start", "20", [](const AnimationDialog& d) { return d.opacityStart == 20; }},
      {rotateTab, "Number of Revs", "3", [](const AnimationDialog& d) { return d.revolutions == 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    window().tabs().setCurrentIndex(c.tab);
    // Selecting a tab records it in currentTab.
    EXPECT_EQ(fields().currentTab, c.tab);
    QLineEdit* control = box(QString::fromLatin1(c.box));
    ASSERT_NE(control, nullptr);
    // The box must be visible on its tab, so a box placed on the wrong tab fails here.
    EXPECT_TRUE(control->isVisible());
    test::typeInto(control, QString::fromLatin1(c.typed));
    EXPECT_TRUE(c.holds(fields()));
  }
  EXPECT_TRUE(model.movieModified);
  // The hold case also updated the total animation duration, and its box shows the same 3.5.
  EXPECT_EQ(box("Total Animation Duration")->text(), "3.5");
  // A frame rate below 1 is refused, and the box shows the rate it keeps.
  window().tabs().setCurrentIndex(movieTab);
  // 0 is refused with a notice, not an error: the field stays 15 and the box shows 15 again.
  test::typeInto(box("Frames per second"), "0");
  EXPECT_EQ(fields().frameRate, 15);
  EXPECT_EQ(box("Frames per second")->text(), "15");
  EXPECT_EQ(ui.texts("notice"), std::vector<std::string>{"The frame rate must be at least 1 frame per second."});

  // Check boxes, radios, lists and the axis buttons, and the way back.
  window().tabs().setCurrentIndex(timingTab);
  // control() finds a widget by its label; the qobject_cast makes it clickable.
  QTest::mouseClick(qobject_cast<QAbstractButton*>(window().control("Loop a number of times")), Qt::LeftButton);
  EXPECT_EQ(fields().loopsMode, loopsCounted);
  window().tabs().setCurrentIndex(rotateTab);
  QTest::mouseClick(qobject_cast<QAbstractButton*>(window().control("Rotate about Y axis")), Qt::LeftButton);
  // Fields written directly reach the controls only through showFields(); the checks after it
  // cover the radio, the path list and the scale box set earlier.
  fields().scaleOn = true;
  fields().pathType = PathKind::curved;
  window().showFields();
  EXPECT_EQ(fields().rotationAxis, axisY);
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(window().control("Rotate about Y axis"))->isChecked());
  EXPECT_EQ(qobject_cast<QComboBox*>(window().control("Path Type"))->currentText(), "Curved");
  EXPECT_EQ(box("Scale End X")->text(), "150");
  EXPECT_TRUE(ui.texts("error").empty());
}

TEST_F(AnimationEditorWindowTest, ChoosingAGroupFillsTheBoxesAndTheCount) {
  // Six files carry the GIF header. wave3 to wave14 takes four of them: wave3, wave4, Wave7.GIF
  // despite its case, and wave14. waves5 and wave20 fall outside.
  for (const char* name : {"wave3.gif", "wave4.gif", "Wave7.GIF", "wave14.gif", "waves5.gif", "wave20.gif"})
    test::writeFileBytes(folder / name, "GIF89a");
  // Group selection marks the movie modified and swaps the one-by-one box for the first and last
  // file boxes.
  QTest::mouseClick(&window().selectionButton(selectGroup), Qt::LeftButton);
  EXPECT_TRUE(model.movieModified);
  EXPECT_FALSE(window().imageBox(0).isVisible());
  ASSERT_TRUE(window().imageBox(firstFileBox).isVisible());
  chooseFile(firstFileBox, folder / "wave3.gif");
  chooseFile(lastFileBox, folder / "wave14.gif");
  EXPECT_EQ(window().imageBox(firstFileBox).text().toStdString(), (folder / "wave3.gif").string());
  EXPECT_EQ(window().imageBox(lastFileBox).text().toStdString(), (folder / "wave14.gif").string());
  EXPECT_EQ(box("Number of Images Found")->text(), "4");
  EXPECT_EQ(model.findObject("Animation Vimbel Object")->imageCount, 4);
  EXPECT_EQ(fields().imageType, 4);
  // The sequence's length follows the count.
  EXPECT_EQ(box("Total Sequence Duration")->text(), "4");
  EXPECT_TRUE(ui.texts("error").empty());
}

TEST_F(AnimationEditorWindowTest, MixedImageTypesAreRefusedWithTheirMessages) {
  // A real JPEG is saved so its type is known; b.gif only needs the GIF header.
  ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString((folder / "a.jpg").string()), "JPG"));
  test::writeFileBytes(folder / "b.gif", "GIF89a");
  // With a JPEG first, a GIF in the second box is refused and left empty; the reverse order gives
  // the GIF message, so the message names the first image's type.
  chooseFile(0, folder / "a.jpg");
  chooseFile(1, folder / "b.gif");
  EXPECT_EQ(window().imageBox(1).text(), "");
  chooseFile(0, folder / "b.gif");
  chooseFile(1, folder / "a.jpg");
  EXPECT_EQ(window().imageBox(0).text().toStdString(), (folder / "b.gif").string());
  EXPECT_EQ(window().imageBox(1).text(), "");
  // A typed name goes through the same check, and the box gets its text back.
  test::typeInto(&window().imageBox(1), QString::fromStdString((folder / "a.jpg").string()));
  EXPECT_EQ(window().imageBox(1).text(), "");
  // Three refusals in order: the JPEG-first choice, then the GIF-first choice, then the typed
  // name.
  EXPECT_EQ(ui.texts("error"), (std::vector<std::string>{
                                   "Cannot mix image types. All images must be JPGs, like the first image.",
                                   "Cannot mix image types. All images must be GIFs, like the first image.",
                                   "Cannot mix image types. All images must be GIFs, like the first image."}));
}

TEST_F(AnimationEditorWindowTest, SavedMovieOpensFromTheCommandLineWithTheSameFields) {
  // The boxes take seconds per image, the URL and a relative image name; the .gif name alone sets
  // imageType to 4.
  test::typeInto(box("Seconds per Image"), "0.25");
  test::typeInto(box("URL"), "https://example.org/");
  test::typeInto(&window().imageBox(0), "pictures/a1.gif");
  EXPECT_EQ(fields().imageType, 4);
  const std::string path = (folder / "mine.tv1").string();
  // The queued path answers the save dialog that Save shows for this movie.
  ui.saveResults.push_back(path);
  // File > Save reads the controls (the URL box among them) first.
  for (QAction* action : window().findChildren<QAction*>())
    if (action->text() == "&Save") action->trigger();
  // Saving clears the modified flag and keeps the URL typed into its box.
  EXPECT_FALSE(model.movieModified);
  EXPECT_EQ(fields().url, "https://example.org/");
  const AnimationDialog shown = fields();
  // With No queued for any question, close() succeeds; after events are processed the launcher has
  // no editor.
  ui.answers.push_back(Answer::No);
  ASSERT_TRUE(window().close());
  QApplication::processEvents();
  ASSERT_EQ(launcher.editor(), nullptr);

  // Opening from the command line picks the Animation editor and titles it with the file name. It
  // restores the saved fields and box texts, and the movie stays unmodified.
  launcher.openMovieFile(path);
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(launcher.editor()->editorKind(), EditorKind::animation);
  EXPECT_EQ(window().windowTitle(), "Animation Vimbel - mine.tv1");
  EXPECT_EQ(fields(), shown);
  EXPECT_EQ(box("Seconds per Image")->text(), "0.25");
  EXPECT_EQ(box("URL")->text(), "https://example.org/");
  EXPECT_EQ(window().imageBox(0).text(), "pictures/a1.gif");
  EXPECT_FALSE(model.movieModified);
}

}  // namespace
}  // namespace vimbel::gui
