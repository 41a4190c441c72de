#pragma once
// What every movie command of vimbel-cli works with: a fresh model, the
// program's settings, messages on stderr and the random source. The install
// folder is opened only once the command's arguments and input were checked,
// so that a refused command creates and writes nothing.

#include <string>

#include "app/Settings.h"
#include "app/StderrUi.h"
#include "files/EditorMovieFile.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "preview/PreviewOrPublish.h"

namespace vimbel::cli {

struct CommandSession {
  Model model;
  Settings settings;
  StderrUi ui;
  RandomSource random;

  explicit CommandSession(bool quiet);

  // The movie file loaded as its editor opens it; a damaged file is refused.
  EditorMovie loadMovie(const std::string& path);

  // Finds (creating and seeding it when needed) the install folder and starts
  // the settings from it. False, with the folder named, when there is none.
  bool openInstallFolder();

  PreviewServices services() { return {model, settings, ui, random}; }
};

}  // namespace vimbel::cli
