#pragma once
// The fixture of the editor window tests: the launcher on a scripted Ui, with
// its model, settings and a temporary install folder, and the editor of one
// kind opened from the launcher's button.

#include <gtest/gtest.h>

#include <QTest>

#include "app/Settings.h"
#include "gui/GuiTestApplication.h"
#include "gui/Launcher.h"
#include "gui/PictureButton.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel::test {

class EditorWindowFixture : public ::testing::Test, WithGuiApplication {
 protected:
  explicit EditorWindowFixture(int editorKind) {
    settings.installDirectory = folder.path().string();
    launcher.show();
    QTest::mouseClick(&launcher.editorButton(editorKind), Qt::LeftButton);
  }

  TempDir folder;
  Model model;
  Settings settings;
  RecordingUi ui;
  RandomSource random{1};
  gui::Launcher launcher{PreviewServices{model, settings, ui, random}};
};

}  // namespace vimbel::test
