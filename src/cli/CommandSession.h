#pragma once
// What every movie command of vimbel-cli works with: a fresh model, the
// program's settings started as the program starts them, messages on stderr
// and the random source.

#include "app/Settings.h"
#include "app/StderrUi.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "preview/PreviewOrPublish.h"

namespace vimbel::cli {

struct CommandSession {
  Model model;
  Settings settings;
  StderrUi ui;
  RandomSource random;

  // Finds the install directory and reads the settings file; a missing
  // installation is told on stderr and the work goes on without it.
  CommandSession();

  PreviewServices services() { return {model, settings, ui, random}; }
};

}  // namespace vimbel::cli
