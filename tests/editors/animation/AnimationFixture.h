#pragma once
// An Animation editor session over a model of its own, with a scripted Ui.

#include "app/Settings.h"
#include "editors/animation/AnimationCommands.h"
#include "editors/animation/AnimationMapping.h"
#include "editors/animation/AnimationRecords.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "support/RecordingUi.h"

namespace vimbel::test {

struct AnimationFixture {
  Model model;
  Settings settings;
  RecordingUi ui;
  RandomSource random{1};
  AnimationSession session{model, settings, ui, random, {}};
  AnimationDialog& dialog = session.dialog;

  AnimationFixture() { startAnimationEditor(session); }
};

}  // namespace vimbel::test
