#pragma once
// What the Animation editor's commands work on: its dialog fields, the model
// and the program-wide services. AnimationEditor owns the fields and hands
// its commands a session over them.

#include "app/Settings.h"
#include "editors/animation/AnimationDialog.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "platform/Ui.h"

namespace vimbel {

struct AnimationSession {
  Model& model;
  Settings& settings;
  Ui& ui;
  RandomSource& random;
  AnimationDialog& dialog;
};

}  // namespace vimbel
