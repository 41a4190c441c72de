/*
 * Backs the Preview Settings dialog with the shared Settings and Model. The getters read the
 * settings directly. Each choice writes its setting at once and marks the movie modified, so the
 * change stands even when the dialog is cancelled.
 */
#include "preview/PreviewSettingsDialog.h"

#include "app/Settings.h"
#include "model/Model.h"
#include "preview/BrowserSetting.h"
#include "platform/PathText.h"

namespace vimbel {

const char* const PreviewSettingsDialog::helpTitle = "Help and Hints - Preview Properties";
const char* const PreviewSettingsDialog::helpText =
    "Choose a browser.  The application will remember your selection for future sessions.\r"
    "The Autosave feature will save a \"Preview.tvr\" file in the install directory for Tavro.  "
    "If the program crashes when you try to preview it, your movie won't be lost.  You can open "
    "this file to recover your movie.";

PreviewSettingsDialog::PreviewSettingsDialog(Model& model, Settings& settings)
    : model_(model), settings_(settings) {}

const std::string& PreviewSettingsDialog::previewName() const { return settings_.previewFileName; }
const std::string& PreviewSettingsDialog::previewFolder() const { return settings_.previewFolder; }
int PreviewSettingsDialog::browserChoice() const { return settings_.browserChoice; }
int PreviewSettingsDialog::autosave() const { return settings_.autosave; }

void PreviewSettingsDialog::chooseBrowser(int choice) {
  model_.movieModified = true;
  settings_.browserChoice = choice;
  // The choice is also rewritten into bin/tavro.ini under the install directory, so that later
  // sessions start with it.
  rewriteBrowserChoice(joinPath(joinPath(settings_.installDirectory, "bin"), "tavro.ini"), choice);
}

void PreviewSettingsDialog::chooseAutosave(int on) {
  model_.movieModified = true;
  // The value is stored as given; compileSettings attaches the autosave hook only when it is 1.
  settings_.autosave = on;
}

}  // namespace vimbel
