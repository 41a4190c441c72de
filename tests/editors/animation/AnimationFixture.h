#pragma once
// An Animation editor over a model of its own, with a scripted Ui and a
// recording desktop; `session` hands the editor's fields to the commands.

#include "app/Settings.h"
#include "editors/RecordingDesktop.h"
#include "editors/animation/AnimationCommands.h"
#include "editors/animation/AnimationEditor.h"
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
  RecordingDesktop desktop;
  AnimationEditor editor{PreviewServices{model, settings, ui, random}, desktop};
  AnimationDialog& dialog = editor.fields;
  AnimationSession session{model, settings, ui, random, dialog};

  AnimationFixture() { editor.start(); }

  const std::string& title() const { return desktop.titles.back(); }
};

}  // namespace vimbel::test
