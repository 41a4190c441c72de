// The tag table of the scene record (tags 2000-2999).

#include "files/LoadedRecord.h"
#include "files/RecordTags.h"
#include "files/TagRows.h"
#include "files/TaggedRecordReader.h"

namespace vimbel {

namespace {

// Used only when writing isOverlay: 1 is written as 1 and any other value as 0, so 5 goes to the
// file as 0. On reading, the word is stored unconverted.
std::uint32_t oneAsFlag(std::uint32_t word) { return word == 1 ? 1 : 0; }

template <class Rows, class Scene>
void gradientRows(Scene& scene, Rows& rows) {
  // The tags map to codes out of order: mode 2 is written as 2501. A mode without a listed code
  // writes no tag, and it stays unchanged on reading.
  rows.choice(scene.gradientMode, {{2500, 3}, {2501, 2}, {2502, 4}});
  rows.value(2503, ValueType::Integer, scene.gradientCentreX);
  rows.value(2504, ValueType::Integer, scene.gradientCentreY);
  // The writer emits all eight slots. The reader runs the body only for an indexed value whose
  // index is 0..7, so any other index is dropped.
  rows.indexes(8, 8, [&](int i) {
    rows.indexedValue(2510, ValueType::IndexedInteger, i, scene.gradientSlotOn[i]);
    rows.indexedValue(2511, ValueType::IndexedInteger, i, scene.gradientSlotStep[i]);
    // Four colour channels per slot take tags 2512..2515, so channel 3 of slot 6 is tag 2515 with
    // index 6.
    for (int channel = 0; channel < 4; ++channel)
      rows.indexedValue(2512 + channel, ValueType::IndexedInteger, i,
                        scene.gradientSlotColour[i][channel]);
  });
}

template <class Rows, class Scene>
void transitionPieceRows(Scene& scene, Rows& rows) {
  // Five parameters take tags 2710..2714 and three colour parts take 2720..2722.
  for (int i = 0; i < 5; ++i)
    rows.value(2710 + i, ValueType::Integer, scene.transitionParams[i]);
  for (int i = 0; i < 3; ++i)
    rows.value(2720 + i, ValueType::Integer, scene.transitionColour[i]);
}

// Returns whether the value read was the overlay flag 1.
template <class Rows, class Scene>
bool sceneRows(Scene& scene, Rows& rows) {
  rows.text(2000, scene.name);
  rows.value(2001, ValueType::Integer, scene.sceneSetting5);
  rows.text(2997, scene.movieName);
  rows.text(2002, scene.parentSceneName);
  // It writes the word 0. On reading it claims tag 2003 so no later row takes it, and it stores
  // nothing.
  rows.reference(2003);
  rows.text(2005, scene.sceneText2);
  rows.text(2006, scene.sceneText3);
  rows.value(2007, ValueType::Integer, scene.sceneSetting7);
  rows.value(2008, ValueType::Integer, scene.designWidth);
  rows.value(2009, ValueType::Integer, scene.designHeight);
  rows.value(2013, ValueType::Integer, scene.sceneSetting8);
  // An isAttached outside 0..1 is left out of the file. The reader ignores the condition and
  // stores whatever 2004 holds.
  if (rows.when(scene.isAttached == 0 || scene.isAttached == 1))
    rows.value(2004, ValueType::Integer, scene.isAttached);
  rows.value(2020, ValueType::Integer, scene.backgroundRed);
  rows.value(2021, ValueType::Integer, scene.backgroundGreen);
  rows.value(2022, ValueType::Integer, scene.backgroundBlue);
  rows.value(2023, ValueType::Integer, scene.opacity);
  rows.value(2030, ValueType::Real, scene.duration);
  // Codes 0..2 take tags 2010..2012. Kind 1 adds the image file and tiling (2050/2051), and kind 2
  // adds the gradient rows.
  rows.choiceRun(scene.backgroundKind, 2010, 3);
  if (rows.when(scene.backgroundKind == 1)) {
    rows.text(2040, scene.backgroundImageFile);
    rows.choiceRun(scene.backgroundTiled, 2050, 2);
  }
  if (rows.when(scene.backgroundKind == 2)) gradientRows(scene, rows);
  rows.value(2700, ValueType::Real, scene.transitionTime);
  rows.value(2701, ValueType::Real, scene.sceneSetting6);
  // The pieces are written for every transition kind except 0 and 11. Kinds 0..11 take tags
  // 2800..2811.
  if (rows.when(scene.transitionKind != 0 && scene.transitionKind != 11))
    transitionPieceRows(scene, rows);
  rows.choiceRun(scene.transitionKind, 2800, 12);
  rows.choiceRun(scene.verticalPieces, 2730, 2);
  rows.choiceRun(scene.doublePiece, 2760, 2);
  rows.choiceRun(scene.transitionDirection, 2750, 4);
  rows.choiceRun(scene.transitionSetting3, 2740, 3);
  rows.flagChoice(scene.overlayFirst, 2990);
  // Writer rows return false, so this is false when writing. When reading it is true only if tag
  // 2992 held a plain word equal to 1.
  const bool overlay =
      rows.value(2992, ValueType::Integer, scene.isOverlay, {oneAsFlag, nullptr}) &&
      scene.isOverlay == 1;
  // Codes start at 1: type 4 is tag 2603, which enables the GIF rows (2650..2654 and 2665..2667).
  rows.choiceRun(scene.backgroundImageType, 2600, 4, 1);
  if (rows.when(scene.backgroundImageType == 4)) {
    rows.choiceRun(scene.gifTransparencyMode, 2650, 5);
    for (int i = 0; i < 3; ++i) rows.value(2665 + i, ValueType::Integer, scene.gifKeyColour[i]);
  }
  rows.choiceRun(scene.textEffectIndex, 2200, 20);
  rows.text(2998, scene.sceneText1);
  rows.value(2999, ValueType::Integer, scene.active);
  return overlay;
}

}  // namespace

void writeSceneRecord(const SceneRecord& scene, TaggedOutput& file) {
  TagWriter rows(file);
  sceneRows(scene, rows);
}

// The movie is looked up once, before any value is read. Without a movie, an overlay scene keeps
// its flag but is linked to nothing.
SceneRecord* readSceneRecords(std::string_view file, Model& model) {
  MovieRecord* movie = model.movie();
  return readTaggedRecords<SceneRecord>(
      file, {2000, 2999},
      [&](const std::string& name) {
        return startLoadedRecord(model, model.createScene(name), name);
      },
      [&](SceneRecord& scene, TagReader& rows) {
        // Each flagged scene overwrites the movie's overlay link, so the last one read wins.
        if (sceneRows(scene, rows) && movie != nullptr) {
          movie->overlaySceneName = scene.name;
          movie->overlayScene = &scene;
        }
      });
}

}  // namespace vimbel
