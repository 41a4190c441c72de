// vimbel: the desktop program. Starts the launcher; "vimbel FILE" also opens
// the movie file in the editor of its kind.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/InstallFolder.h"
#include "app/Settings.h"
#include "gui/Artwork.h"
#include "gui/Launcher.h"
#include "gui/QtUi.h"
#include "model/Model.h"
#include "platform/RandomSource.h"

namespace {

const char* const usageText =
    "usage: vimbel [MOVIEFILE]\n"
    "\n"
    "Starts the Tavro Vimbel launcher. A movie file (.tv1, .tv2, .tv3 or .tvr) opens in\n"
    "the editor of its kind. Without a display, run it under Xvfb:\n"
    "  xvfb-run -a vimbel [MOVIEFILE]\n";

// A variable counts as set only when it exists and is non-empty, so DISPLAY set to an empty string
// counts as no display.
bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// A Qt platform chosen by hand (offscreen, vnc, ...) needs no display server.
bool hasDisplay() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"); }

}  // namespace

int main(int argc, char** argv) {
  // Help is looked for before the display check and before QApplication exists, so vimbel --help
  // prints and exits with 0 even without a screen.
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    if (argument == "--help" || argument == "-h") {
      std::fputs(usageText, stdout);
      return 0;
    }
  }
  // Exit code 2 is used both for a missing display and for a wrong command line; code 1 is used
  // when settings start-up asks to exit.
  if (!hasDisplay()) {
    std::fputs("vimbel: this program needs a graphical display, and none was found (DISPLAY is not set).\n"
               "To run it without a screen, start it under a virtual X server:\n"
               "  xvfb-run -a vimbel [MOVIEFILE]\n",
               stderr);
    return 2;
  }
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("vimbel"));
  QApplication::setApplicationName(QStringLiteral("vimbel"));
  QApplication::setWindowIcon(vimbel::gui::programIcon());
  // The list is taken after QApplication has processed the command line, skipping the program
  // name; more than one remaining argument is a usage error.
  const QStringList arguments = QApplication::arguments().mid(1);
  if (arguments.size() > 1) {
    std::fputs(usageText, stderr);
    return 2;
  }

  vimbel::gui::QtUi ui;
  vimbel::RandomSource random;
  vimbel::Model& model = vimbel::globalModel();
  vimbel::Settings& settings = vimbel::globalSettings();
  // Settings are set up before any window exists; when start-up reports exitRequested, the program
  // ends with 1 and the launcher is never shown.
  if (vimbel::initSettings(settings, model, ui, vimbel::InstallEnvironment::ofProcess()) ==
      vimbel::SettingsStart::exitRequested)
    return 1;

  vimbel::gui::Launcher launcher(vimbel::PreviewServices{model, settings, ui, random});
  ui.setFallbackOwner(&launcher);
  launcher.show();
  // A single remaining argument is handed to the launcher as a movie file path, only after the
  // launcher is shown.
  if (!arguments.isEmpty()) launcher.openMovieFile(arguments.first().toStdString());
  // The launcher ends the program when it closes, whatever other windows are open.
  QApplication::setQuitOnLastWindowClosed(false);
  return QApplication::exec();
}
