#pragma once
// The Preview Settings dialog without its widgets: it shows the preview file
// name and folder, and a click on a browser or autosave button takes effect at
// once (OK and Cancel only close it).

#include <string>

namespace vimbel {

class Model;
struct Settings;

class PreviewSettingsDialog {
 public:
  PreviewSettingsDialog(Model& model, Settings& settings);

  const std::string& previewName() const;
  const std::string& previewFolder() const;
  int browserChoice() const;
  int autosave() const;

  // The Netscape (0) or Internet Explorer (1) button: kept in the settings file too.
  void chooseBrowser(int choice);
  // The AutoSave OFF (0) or ON (1) button.
  void chooseAutosave(int on);

  static const char* const helpTitle;
  static const char* const helpText;

 private:
  Model& model_;
  Settings& settings_;
};

}  // namespace vimbel
