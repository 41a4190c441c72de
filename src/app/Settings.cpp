/*
 * Holds the one program-wide Settings object and gives it its start values. initSettings finds the
 * install folder and tells the user when there is none, then startSettings sets the defaults,
 * points the remembered folders into the installation and reads the browser choice from
 * bin/tavro.ini.
 */
#include "app/Settings.h"

#include <filesystem>

#include "app/InstallFolder.h"
#include "app/SettingsFile.h"
#include "model/Model.h"
#include "platform/Ui.h"

namespace vimbel {

namespace fs = std::filesystem;

Settings& globalSettings() {
  static Settings settings;
  return settings;
}

SettingsStart initSettings(Settings& settings, Model& model, Ui& ui,
                           const InstallEnvironment& environment) {
  const auto folder = findInstallDirectory(environment);
  if (!folder) {
    ui.error("Improper installation, please re-install.", "Error");
    // The default answer is No, so a Ui that takes defaults goes on without an installation.
    const Answer answer = ui.ask("Exit?", AskButtons::YesNo, Answer::No, "Question");
    if (answer == Answer::Yes) return SettingsStart::exitRequested;
  }
  // Settings are started even without a folder, with an empty install directory, so the program
  // can still run.
  startSettings(settings, model, folder ? folder->string() : std::string());
  return folder ? SettingsStart::ready : SettingsStart::noInstallation;
}

void startSettings(Settings& settings, Model& model, const std::string& installDirectory) {
  settings.installDirectory = installDirectory;
  model.movieModified = false;
  settings.browserChoice = 0;
  settings.autosave = 1;
  settings.previewFileName = "Preview1.swf";

  const fs::path install(settings.installDirectory);
  const std::string resources = (install / "Resources").string();
  // With install /home/u/.local/share/vimbel every remembered folder becomes .../vimbel/Resources;
  // with an empty install directory it becomes the relative path Resources.
  settings.openFolders.fill(resources);
  settings.saveAsFolder = resources;
  settings.imageFolder = resources;
  settings.publishFolderPath = settings.installDirectory;
  settings.previewFolder = settings.installDirectory;

  // Without an installation there is no settings file to read or create.
  if (!settings.installDirectory.empty()) {
    // Reading may also create the file with its default text when it cannot be read.
    settings.browserChoice = loadBrowserChoice(install / "bin" / "tavro.ini");
  }
}

}  // namespace vimbel
