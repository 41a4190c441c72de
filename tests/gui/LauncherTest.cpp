/*
 * Checks the launcher's caption and its visible player window, the exit question on Escape and
 * Enter, exit on Yes, and the animation button opening the animation editor. Each test builds a
 * fresh model, settings, a recording Ui with queued answers and a random source seeded with 1, and
 * the launcher over them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/Settings.h"
#include "gui/EditorWindow.h"
#include "gui/GuiTestApplication.h"
#include "gui/Launcher.h"
#include "gui/PictureButton.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "support/RecordingUi.h"

namespace vimbel::gui {
namespace {

class LauncherTest : public ::testing::Test, test::WithGuiApplication {
 protected:
  Model model;
  Settings settings;
  test::RecordingUi ui;
  RandomSource random{1};
  Launcher launcher{PreviewServices{model, settings, ui, random}};
};

TEST_F(LauncherTest, HasItsCaptionAndShowsThePlayerWindow) {
  EXPECT_EQ(launcher.windowTitle(), "Tavro Vimbel Launcher");
  EXPECT_TRUE(launcher.playerWindow().isVisible());
  EXPECT_EQ(launcher.playerWindow().windowTitle(), "Tavro Vimbel Player");
}

TEST_F(LauncherTest, EscapeAndEnterAskToExitAndNoKeepsItOpen) {
  launcher.show();
  // Each key starts from an empty record, asks exactly one Exit? question, and leaves the launcher
  // visible.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    ui.messages.clear();
    launcher.setFocus();
    QTest::keyClick(&launcher, key);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], (test::RecordedMessage{"ask", "Question", "Exit?"}));
    EXPECT_TRUE(launcher.isVisible());
  }
}

TEST_F(LauncherTest, YesToExitClosesTheLauncherAndThePlayerWindow) {
  launcher.show();
  // The queued Yes answers the exit question, so close() returns true and hides the player window
  // along with the launcher.
  ui.answers.push_back(Answer::Yes);
  EXPECT_TRUE(launcher.close());
  EXPECT_FALSE(launcher.isVisible());
  EXPECT_FALSE(launcher.playerWindow().isVisible());
}

TEST_F(LauncherTest, TheAnimationButtonOpensTheAnimationEditor) {
  launcher.show();
  QTest::mouseClick(&launcher.editorButton(EditorKind::animation), Qt::LeftButton);
  ASSERT_NE(launcher.editor(), nullptr);
  EXPECT_EQ(launcher.editor()->editorKind(), EditorKind::animation);
  EXPECT_EQ(launcher.editor()->windowTitle(), "Animation Vimbel");
  // Opening the editor records no message to the Ui.
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace vimbel::gui
