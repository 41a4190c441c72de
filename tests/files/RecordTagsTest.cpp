/*
 * Tests the per-record tag writers and readers of the movie file. Helpers write one record into a
 * fresh TaggedOutput and decode the bytes with taggedValues into tag, index, value type, word and
 * text. Tests check which tags appear, in what order and under which conditions. Other tests build
 * a stream by hand with writeText, writeInteger and writeIndexedReal, feed it to a reader and
 * check the fields it fills. Several tests write, read back and compare one field.
 */
#include <gtest/gtest.h>

#include <bit>

#include "TagBytes.h"
#include "files/RecordTags.h"
#include "files/TaggedOutput.h"
#include "model/Kinds.h"

namespace vimbel {
namespace {

using test::countTag;
using test::countTagsIn;
using test::tagsOf;
using test::taggedValues;
using test::valueOf;

// Each helper writes a single record into an empty output and returns its decoded values in the
// order written.
std::vector<TaggedValue> movieValues(const MovieRecord& movie, const Model& model) {
  TaggedOutput out;
  writeMovieRecord(movie, model, out);
  return taggedValues(out.bytes());
}

std::vector<TaggedValue> sceneValues(const SceneRecord& scene) {
  TaggedOutput out;
  writeSceneRecord(scene, out);
  return taggedValues(out.bytes());
}

std::vector<TaggedValue> effectValues(const EffectRecord& effect) {
  TaggedOutput out;
  writeEffectRecord(effect, out);
  return taggedValues(out.bytes());
}

// The object is not const because the writer updates it: hasClones and pieceCount change in
// CloneRowsFollowTheCloneEffect.
std::vector<TaggedValue> objectValues(ObjectRecord& object, const Model& model) {
  TaggedOutput out;
  writeObjectRecord(object, model, out);
  return taggedValues(out.bytes());
}

TEST(MovieTagsTest, WritesEveryRowInTableOrder) {
  Model model;
  MovieRecord& movie = *model.createMovie("M");
  // The order is the table's, not sorted: 1031 comes before 1030, and 1060 to 1062 come before
  // 1040.
  const std::vector<std::int32_t> expected = {
      1000, 1001, 1002, 1003, 1004, 1010, 1011, 1012, 1013, 1014, 1015, 1020, 1021,
      1031, 1030, 1032, 1060, 1061, 1062, 1040, 1041, 1050, 1042, 1100, 1101, 1102,
      1106, 1120, 1130, 1131, 1132, 1133, 1140, 1150, 1151, 1152, 1153};
  const auto values = movieValues(movie, model);
  EXPECT_EQ(tagsOf(values), expected);
  EXPECT_EQ(valueOf(values, 1020).valueType, 2);
  EXPECT_EQ(valueOf(values, 1032).valueType, 3);
  EXPECT_EQ(valueOf(values, 1106).word, 0u);
}

// An align code of 9 has no tag, so none of 1140 to 1147 is written, and the loaded record keeps
// 0.
TEST(MovieTagsTest, ACodeWithoutTagIsNotWrittenAndLoadsAsCreated) {
  Model model;
  MovieRecord& movie = *model.createMovie("M");
  movie.htmlAlign = 9;
  TaggedOutput out;
  writeMovieRecord(movie, model, out);
  EXPECT_EQ(countTagsIn(taggedValues(out.bytes()), 1140, 1147), 0);
  Model loaded;
  EXPECT_EQ(readMovieRecords(out.bytes(), loaded)->htmlAlign, 0);
}

TEST(MovieTagsTest, ReadsFlagsAndTheStoredWord) {
  TaggedOutput out;
  writeText(1000, "M", out);
  // The values 7 and -3 both read back as 1, since any non-zero value sets the flag.
  writeInteger(1014, 7, out);
  writeInteger(1015, -3, out);
  writeInteger(1050, 99, out);
  Model model;
  MovieRecord* movie = readMovieRecords(out.bytes(), model);
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->movieSetting2, 1);
  EXPECT_EQ(movie->movieSetting3, 1);
  // Tag 1050 fills the model's storedMovieWord rather than a movie field, and reading marks the
  // model modified.
  EXPECT_EQ(model.storedMovieWord, 99);
  EXPECT_TRUE(model.movieModified);
}

TEST(SceneTagsTest, BackgroundRowsFollowTheBackgroundKind) {
  Model model;
  SceneRecord& scene = *model.createScene("S");
  auto values = sceneValues(scene);
  // Background kind 0 writes none of the background, tiling or gradient rows.
  EXPECT_EQ(countTag(values, 2040), 0);
  EXPECT_EQ(countTagsIn(values, 2050, 2051), 0);
  EXPECT_EQ(countTagsIn(values, 2500, 2515), 0);

  // Kind 1 with tiling on writes 2040 and 2051 but not 2050.
  scene.backgroundKind = 1;
  scene.backgroundTiled = 1;
  values = sceneValues(scene);
  EXPECT_EQ(countTag(values, 2040), 1);
  EXPECT_EQ(countTag(values, 2051), 1);
  EXPECT_EQ(countTag(values, 2050), 0);

  // Kind 2 with gradient mode 2 drops 2040 and writes 2501 and the gradient slot rows.
  scene.backgroundKind = 2;
  scene.gradientMode = 2;
  scene.gradientSlotColour[7][3] = 66;
  values = sceneValues(scene);
  EXPECT_EQ(countTag(values, 2040), 0);
  EXPECT_EQ(countTag(values, 2501), 1);
  // Per slot, the rows 2510 to 2515 in turn.
  const auto tags = tagsOf(values);
  const auto first = std::find(tags.begin(), tags.end(), 2510) - tags.begin();
  // 48 values, 8 slots of 6 rows: value i has tag 2510 + i % 6, slot index i / 6 and value type 5.
  for (int i = 0; i < 48; ++i) {
    EXPECT_EQ(values[first + i].tag, 2510 + i % 6);
    EXPECT_EQ(values[first + i].index, i / 6);
    EXPECT_EQ(values[first + i].valueType, 5);
  }
  // The last value, slot 7's row 2515, carries the 66 set in gradientSlotColour[7][3].
  EXPECT_EQ(values[first + 47].word, 66u);
}

TEST(SceneTagsTest, ConditionalTransitionAndGifRows) {
  Model model;
  SceneRecord& scene = *model.createScene("S");
  scene.isAttached = 2;  // neither 0 nor 1: not written
  auto values = sceneValues(scene);
  EXPECT_EQ(countTag(values, 2004), 0);
  EXPECT_EQ(countTagsIn(values, 2710, 2722), 0);  // transition kind 0
  EXPECT_EQ(countTagsIn(values, 2650, 2667), 0);
  EXPECT_EQ(countTagsIn(values, 2600, 2603), 0);  // image type 0 has no tag
  scene.transitionKind = 4;
  scene.backgroundImageType = 4;
  scene.overlayFirst = 5;  // any non-zero value is written as 1
  values = sceneValues(scene);
  // Transition kind 4 writes five of 2710 to 2714, three of 2720 to 2722, and 2804.
  EXPECT_EQ(countTagsIn(values, 2710, 2714), 5);
  EXPECT_EQ(countTagsIn(values, 2720, 2722), 3);
  EXPECT_EQ(countTag(values, 2804), 1);
  // Background image type 4 writes 2603 and 2650, and a non-zero overlayFirst writes 2991.
  EXPECT_EQ(countTag(values, 2603), 1);
  EXPECT_EQ(countTag(values, 2650), 1);
  EXPECT_EQ(countTag(values, 2991), 1);
}

TEST(SceneTagsTest, AStoredOverlayFlagMakesTheSceneTheMovieOverlay) {
  Model model;
  // The movie must exist before reading, so the overlay flag can be set on it.
  MovieRecord& movie = *model.createMovie("M");
  TaggedOutput out;
  writeText(2000, "Plain", out);
  writeInteger(2992, 0, out);
  writeText(2000, "Over", out);
  writeInteger(2992, 1, out);
  // Each 2000 row starts a new scene; the reader returns the last one read.
  SceneRecord* last = readSceneRecords(out.bytes(), model);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(movie.overlayScene, last);
  EXPECT_EQ(movie.overlaySceneName, "Over");
  EXPECT_EQ(last->isOverlay, 1);
}

TEST(SceneTagsTest, TwoScenesOfOneNameBothLoad) {
  TaggedOutput out;
  writeText(2000, "Same", out);
  writeInteger(2001, 5, out);
  writeText(2000, "Same", out);
  writeInteger(2001, 6, out);
  Model model;
  readSceneRecords(out.bytes(), model);
  // Equal names are not renamed for scenes: both load, the list's head is the first, and findScene
  // returns the later one.
  ASSERT_EQ(model.scenes().size(), 2u);
  EXPECT_EQ(model.scenes().head()->name, "Same");
  EXPECT_EQ(model.scenes().head()->sceneSetting5, 5);
  EXPECT_EQ(model.findScene("Same")->sceneSetting5, 6);
  EXPECT_EQ(model.findScene("Same")->loadedName, "Same");
}

TEST(EffectTagsTest, ClashingNamesGetANumberAndKeepTheLoadedName) {
  TaggedOutput out;
  writeText(5000, "Path", out);
  writeInteger(5150, 3, out);
  writeText(5000, "PATH", out);
  writeInteger(5150, 4, out);
  Model model;
  RandomSource random(1);
  RandomSource expected(1);
  // Both generators share seed 1, so expected.next() is the number the reader drew to rename the
  // clashing effect.
  readEffectRecords(out.bytes(), model, random);
  ASSERT_EQ(model.effects().size(), 2u);
  const EffectRecord& second = *std::next(model.effects().begin());
  // The names clash case-insensitively; the first keeps its name and the second is renamed,
  // keeping "PATH" as loadedName.
  EXPECT_EQ(model.effects().head()->name, "Path");
  EXPECT_EQ(second.name, std::to_string(expected.next()));
  EXPECT_EQ(second.loadedName, "PATH");
  EXPECT_EQ(second.repeatCount, 4);
}

TEST(EffectTagsTest, PathPointsByKind) {
  Model model;
  EffectRecord& effect = *model.createEffect("E");
  effect.effectKind = EffectKind::stationaryPath;
  effect.points[2].pointFlag = 9;
  auto values = effectValues(effect);
  // A stationary path writes 3 points of 5 rows: tags 5790 to 5794, 15 values.
  EXPECT_EQ(countTagsIn(values, 5790, 5794), 15);
  const auto tags = tagsOf(values);
  const auto first = std::find(tags.begin(), tags.end(), 5790) - tags.begin();
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(values[first + i].tag, 5790 + i % 5);
    EXPECT_EQ(values[first + i].index, i / 5);
    // The first four rows of a point have value type 6 and the fifth, the point flag, type 5; the
    // last value carries points[2]'s flag 9.
    EXPECT_EQ(values[first + i].valueType, i % 5 == 4 ? 5 : 6);
  }
  EXPECT_EQ(values[first + 14].word, 9u);
  effect.effectKind = EffectKind::multiPointPath;
  // A multi-point path writes 10 points, 50 rows, and a rotate effect writes none.
  EXPECT_EQ(countTagsIn(effectValues(effect), 5790, 5794), 50);
  effect.effectKind = EffectKind::rotate;
  EXPECT_EQ(countTagsIn(effectValues(effect), 5790, 5794), 0);
}

TEST(EffectTagsTest, KindTagsAndKindRows) {
  Model model;
  EffectRecord& effect = *model.createEffect("E");
  effect.effectKind = EffectKind::clone;
  auto values = effectValues(effect);
  // A clone effect writes its kind tag 5029 and row 5157.
  EXPECT_EQ(countTag(values, 5029), 1);
  EXPECT_EQ(countTag(values, 5157), 1);
  effect.effectKind = EffectKind::colour;
  values = effectValues(effect);
  // A colour effect writes 5024 and 24 rows in 5410 to 5457, and no 5157.
  EXPECT_EQ(countTag(values, 5024), 1);
  EXPECT_EQ(countTagsIn(values, 5410, 5457), 24);
  EXPECT_EQ(countTag(values, 5157), 0);
}

TEST(EffectTagsTest, BrightnessParametersReturnToTheirOwnFields) {
  Model model;
  EffectRecord& effect = *model.createEffect("E");
  effect.effectKind = EffectKind::brightness;
  effect.kindParams19 = {10, 20, 30, 40};
  const auto values = effectValues(effect);
  // The tag order swaps the middle two values: 10, 30, 20, 40 go to 5151 to 5154. The reader must
  // swap them back.
  EXPECT_EQ(valueOf(values, 5151).word, 10u);
  EXPECT_EQ(valueOf(values, 5152).word, 30u);
  EXPECT_EQ(valueOf(values, 5153).word, 20u);
  EXPECT_EQ(valueOf(values, 5154).word, 40u);
  TaggedOutput out;
  writeEffectRecord(effect, out);
  Model loaded;
  RandomSource random(1);
  const auto back = readEffectRecords(out.bytes(), loaded, random)->kindParams19;
  EXPECT_EQ(back, effect.kindParams19);
}

TEST(EffectTagsTest, CloneBlocksFollowTheirModes) {
  Model model;
  EffectRecord& effect = *model.createEffect("E");
  effect.effectKind = EffectKind::clone;
  effect.pieceColourMode = 2;
  effect.pieceRotateMode = 1;
  auto values = effectValues(effect);
  // Colour mode 2 writes the seven rows 5890 to 5896 and rotate mode 1 the seven rows 5900 to
  // 5906. The other piece blocks are not written.
  EXPECT_EQ(countTagsIn(values, 5890, 5896), 7);
  EXPECT_EQ(countTagsIn(values, 5900, 5906), 7);
  EXPECT_EQ(countTagsIn(values, 5800, 5826), 0);
  EXPECT_EQ(countTagsIn(values, 5880, 5886), 0);
  // Within the colour block, 5890 has value type 1 and 5892 value type 2.
  EXPECT_EQ(valueOf(values, 5890).valueType, 1);
  EXPECT_EQ(valueOf(values, 5892).valueType, 2);
  EXPECT_EQ(countTag(values, 5162), 1);
  EXPECT_EQ(countTag(values, 5183), 1);
}

TEST(ActionTagsTest, KindZeroHasNoTagAndTheRealSettingKeepsItsBits) {
  Model model;
  ActionRecord& action = *model.createAction("A");
  action.actionSetting3 = 5;
  TaggedOutput out;
  writeActionRecord(action, out);
  const auto values = taggedValues(out.bytes());
  // Action kind 0 writes none of the kind rows 7010 to 7022 and reads back as 0.
  EXPECT_EQ(countTagsIn(values, 7010, 7022), 0);
  // Setting 3 is written with value type 2 and word 5, and reads back as 5.
  EXPECT_EQ(valueOf(values, 7109).valueType, 2);
  EXPECT_EQ(valueOf(values, 7109).word, 5u);
  Model loaded;
  RandomSource random(1);
  const ActionRecord* back = readActionRecords(out.bytes(), loaded, random);
  EXPECT_EQ(back->actionKind, 0);
  EXPECT_EQ(back->actionSetting3, 5);
}

TEST(EventTagsTest, FlagChoiceRunsBackwards) {
  Model model;
  EventRecord& event = *model.createEvent("V");
  event.eventFlag = 0;
  TaggedOutput out;
  writeEventRecord(event, out);
  const auto values = taggedValues(out.bytes());
  // With flag 0, the event's tags are written in this order, with 6997 between 6001 and 6002.
  EXPECT_EQ(tagsOf(values), (std::vector<std::int32_t>{6000, 6001, 6997, 6002, 6003, 6006, 6012, 6100, 6999}));
}

TEST(ObjectTagsTest, TextLineBreaksAreStoredAsBackQuotes) {
  Model model;
  ObjectRecord& object = *model.createObject("T");
  object.objectKind() = ObjectKind::text;
  object.looks[0].text = "Hello\r\nWorld";
  const auto values = objectValues(object, model);
  // CR LF pairs are written as a back quote and turned back into CR LF on reading.
  EXPECT_EQ(valueOf(values, 3200).text, "Hello`World");
  // A text object with text writes 7 rows between 3195 and 3250.
  EXPECT_EQ(countTagsIn(values, 3195, 3250), 7);
  TaggedOutput out;
  writeObjectRecord(object, model, out);
  Model loaded;
  EXPECT_EQ(readObjectRecords(out.bytes(), loaded)->looks[0].text, "Hello\r\nWorld");
}

TEST(ObjectTagsTest, EmptyTextWritesNoFontRows) {
  Model model;
  ObjectRecord& object = *model.createObject("T");
  object.objectKind() = ObjectKind::text;
  const auto values = objectValues(object, model);
  // Empty text still writes an empty 3200 row but none of the font rows.
  EXPECT_EQ(countTag(values, 3200), 1);
  EXPECT_EQ(valueOf(values, 3200).text, "");
  for (int tag : {3195, 3210, 3220, 3230, 3240, 3250}) EXPECT_EQ(countTag(values, tag), 0) << tag;
}

TEST(ObjectTagsTest, ClipArtTermsKeepTheirFloatBitsUnderTheIntegerCode) {
  Model model;
  ObjectRecord& object = *model.createObject("C");
  object.objectKind() = 4;
  object.scaleFactorY = -2.25f;
  object.rotate1 = 0.5f;
  const auto values = objectValues(object, model);
  // The clip-art terms are written as value type 1, but their words are the float bit patterns of
  // scaleFactorY and rotate1.
  EXPECT_EQ(valueOf(values, 3451).valueType, 1);
  EXPECT_EQ(valueOf(values, 3451).word, std::bit_cast<std::uint32_t>(-2.25f));
  EXPECT_EQ(valueOf(values, 3455).word, std::bit_cast<std::uint32_t>(0.5f));
  // Kind 4 writes 3190 and no text rows 3165 to 3168.
  EXPECT_EQ(countTag(values, 3190), 1);
  EXPECT_EQ(countTagsIn(values, 3165, 3168), 0);  // no text part for this kind
}

TEST(ObjectTagsTest, ButtonLooks) {
  Model model;
  ObjectRecord& button = *model.createObject("B");
  button.objectKind() = ObjectKind::linkButton;
  button.looks[2].kind = 2;
  button.looks[3].kind = 17;
  button.looks[1].kind = ObjectKind::picture;  // a picture look with fill kind 0
  auto values = objectValues(button, model);
  EXPECT_EQ(countTag(values, 3010), 1);  // look 0: kind 0
  EXPECT_EQ(countTag(values, 3020), 1);
  EXPECT_EQ(countTag(values, 3077), 1);
  EXPECT_EQ(countTag(values, 3361), 1);
  EXPECT_EQ(countTag(values, 3371), 1);
  EXPECT_EQ(countTag(values, 3600), 1);
  EXPECT_EQ(countTagsIn(values, 3720, 3732), 0);  // button setting 1: no mode or values
  // No label colours without label text; face colours always.
  EXPECT_EQ(countTag(values, 3261), 0);
  EXPECT_EQ(countTag(values, 3262), 1);
  EXPECT_EQ(countTag(values, 3346), 1);

  TaggedOutput out;
  writeObjectRecord(button, model, out);
  Model loaded;
  const ObjectRecord* back = readObjectRecords(out.bytes(), loaded);
  EXPECT_EQ(back->looks[2].kind, 2);
  EXPECT_EQ(back->looks[3].kind, 17);
  EXPECT_EQ(back->looks[1].fillKind, 1);  // 3360 + s, then 3370 + s
}

// Button actions of kind 0 write nothing in 4400 to 4412. Action 1 of kind 13 writes 4431 and
// action 2 of kind 12 writes 4452.
TEST(ObjectTagsTest, ButtonActionsOfKindZeroWriteNothing) {
  Model model;
  ObjectRecord& button = *model.createObject("B");
  button.objectKind() = ObjectKind::button15;
  button.buttonActions[1].kind = 13;
  button.buttonActions[2].kind = 12;
  button.actionEnabled = {1, 2, 3, 4};
  const auto values = objectValues(button, model);
  EXPECT_EQ(countTagsIn(values, 4400, 4412), 0);
  EXPECT_EQ(countTag(values, 4431), 1);
  EXPECT_EQ(countTag(values, 4452), 1);
  EXPECT_EQ(countTagsIn(values, 4499, 4504), 0);
  // Six rows fall in 4509 to 4514 and none in 4499 to 4504.
  EXPECT_EQ(countTagsIn(values, 4509, 4514), 6);
  // Of actionEnabled {1, 2, 3, 4}, tag 4552 holds 4 and 4553 holds 3.
  EXPECT_EQ(valueOf(values, 4552).word, 4u);
  EXPECT_EQ(valueOf(values, 4553).word, 3u);
}

TEST(ObjectTagsTest, ImageSequenceRows) {
  Model model;
  ObjectRecord& group = *model.createObject("G");
  group.objectKind() = ObjectKind::imageSequence;
  group.imageType = 4;
  group.sequenceSource = 1;
  group.imageCount = 50;
  // Image type 4 with source 1 and 50 images writes 4231, 4232 and 4236, writes 4200 twice, and
  // writes no 4230.
  auto values = objectValues(group, model);
  EXPECT_EQ(countTag(values, 4231), 1);
  EXPECT_EQ(countTag(values, 4232), 1);
  EXPECT_EQ(countTag(values, 4230), 0);
  EXPECT_EQ(countTag(values, 4200), 2);
  EXPECT_EQ(countTagsIn(values, 3165, 3168), 0);
  EXPECT_EQ(countTag(values, 4236), 1);

  group.sequenceSource = 0;
  group.imageCount = 2;
  group.imageFiles[1] = "b.jpg";
  values = objectValues(group, model);
  EXPECT_EQ(countTag(values, 4231), 0);
  // With source 0 and two images, one 4230 row is written per image file and no 4231.
  EXPECT_EQ(countTag(values, 4230), 2);
  TaggedOutput out;
  writeObjectRecord(group, model, out);
  Model loaded;
  const ObjectRecord* back = readObjectRecords(out.bytes(), loaded);
  // The second image file reads back, and the test expects imageType 0 after reading.
  EXPECT_EQ(back->imageFiles[1], "b.jpg");
  EXPECT_EQ(back->imageType, 0);
}

TEST(ObjectTagsTest, CloneRowsFollowTheCloneEffect) {
  Model model;
  ObjectRecord& object = *model.createObject("O");
  object.hasClones = 1;
  // With no clone effect on the object, the writer clears hasClones and writes no clone rows.
  auto values = objectValues(object, model);
  EXPECT_EQ(countTagsIn(values, 4600, 4691), 0);
  EXPECT_EQ(object.hasClones, 0);

  EffectRecord& clone = *model.createEffect("Clone");
  clone.effectKind = EffectKind::clone;
  // The clone effect names the object case-insensitively; its count of 4 sets the object's
  // pieceCount when writing.
  clone.objectName = "o";
  clone.cloneCount = 4;
  clone.pieceOpacity = 1;
  object.cloneValues[9][3] = 2.5f;
  values = objectValues(object, model);
  EXPECT_EQ(object.hasClones, 1);
  EXPECT_EQ(object.pieceCount, 4);
  EXPECT_EQ(countTag(values, 4690), 1);
  // Four pieces give 16 rows in 4610 to 4613 and 8 in 4620 to 4621; the 4600 and 4630 to 4681
  // ranges stay empty.
  EXPECT_EQ(countTagsIn(values, 4610, 4613), 16);
  EXPECT_EQ(countTagsIn(values, 4620, 4621), 8);
  EXPECT_EQ(countTagsIn(values, 4600, 4603), 0);
  EXPECT_EQ(countTagsIn(values, 4630, 4681), 0);
  TaggedOutput out;
  writeObjectRecord(object, model, out);
  Model loaded;
  // Clone value [9][3] survives the round trip.
  EXPECT_EQ(readObjectRecords(out.bytes(), loaded)->cloneValues[9][3], 2.5f);
}

TEST(ObjectTagsTest, ReaderKeepsTheLowByteOfTheCharacterSetAndStateRowsOfLooks) {
  TaggedOutput out;
  writeText(3000, "O", out);
  writeInteger(3197, 0x1234, out);
  writeInteger(3175, 0, out);
  writeIndexedReal(4200, 600, 1.0f, out);  // outside the image array
  writeIndexedReal(4600, 80, 1.0f, out);   // outside the clone array
  Model model;
  const ObjectRecord* object = readObjectRecords(out.bytes(), model);
  ASSERT_NE(object, nullptr);
  // Only the low byte 0x34 of 0x1234 is kept, in look 2's character set.
  EXPECT_EQ(object->looks[2].charSet, 0x34);
  // A 3175 row of 0 sets look 1's state setting to 1. The out-of-range indices above still let the
  // object load.
  EXPECT_EQ(object->looks[1].stateSetting, 1);
}

}  // namespace
}  // namespace vimbel
