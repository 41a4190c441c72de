#pragma once
// An editor of one kind over a model of its own, with a scripted Ui, a
// recording desktop and a temporary install folder, started as its window
// starts it.

#include <filesystem>

#include "app/Settings.h"
#include "editors/RecordingDesktop.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel::test {

template <class EditorType>
struct EditorSession {
  EditorSession() {
    std::filesystem::create_directories(install / "bin");
    settings.installDirectory = install.path().string();
    settings.publishFolderPath = install.path().string();
    settings.autosave = 0;
    editor.start();
  }

  TempDir install;
  Model model;
  Settings settings;
  RecordingUi ui;
  RandomSource random{1};
  RecordingDesktop desktop;
  EditorType editor{{model, settings, ui, random}, desktop};
};

}  // namespace vimbel::test
