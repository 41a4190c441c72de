#pragma once
// The program-wide settings: the install directory, the browser choice (the
// one setting kept between runs, in bin/tavro.ini), autosave, the next preview
// file name and the folders the file dialogs remember. The document-modified
// flag is not here: it lives with the document, in Model::movieModified.

#include <array>
#include <string>

namespace vimbel {

class Model;
class Ui;
struct InstallEnvironment;

struct Settings {
  std::string installDirectory;  // empty when the installation is missing
  int browserChoice = 0;         // 0 Netscape, 1 Internet Explorer
  int autosave = 1;              // autosave the model before each preview
  std::string previewFileName = "Preview1.swf";
  std::string publishFolderPath;
  std::string previewFolder;
  std::array<std::string, 3> openFolders;  // the Open folder of each editor kind (EditorKind)
  std::string saveAsFolder;                // shared by the three editor kinds
  std::string imageFolder;                 // the image choosers of the Banner and Animation editors
  // The publish option "Include a web player", a preference of the program
  // (kept by the desktop program in its own preferences, never in tavro.ini
  // or a movie file), and the installed player it copies; empty when the web
  // player is not installed (findWebPlayerFolder).
  bool includeWebPlayer = false;
  std::string webPlayerFolder;
};

// The settings of the running program.
Settings& globalSettings();

enum class SettingsStart {
  ready,          // the install directory was found
  noInstallation, // it was not; the user chose to go on without it
  exitRequested,  // it was not, and the user chose to end the program
};

// Sets every setting to its start value: finds the install directory (telling
// the user when there is none), clears the model's modified flag, points the
// remembered folders into the installation and reads bin/tavro.ini.
SettingsStart initSettings(Settings& settings, Model& model, Ui& ui,
                           const InstallEnvironment& environment);

// The same once the install directory is known (empty when there is none),
// without finding it or telling anyone.
void startSettings(Settings& settings, Model& model, const std::string& installDirectory);

}  // namespace vimbel
