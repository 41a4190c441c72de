/*
 * Checks how the Text dialog's fields and the model stay linked. buildDefaultTextMovie creates the
 * scene, object, effects, events and link action once, textDialogToModel writes the fields into
 * those records, and textModelToDialog reads them back. The timing tests trace how the wait,
 * break-apart spread, effect duration, hold and cleared time add up to the scene's length and the
 * hide event's start. The last test checks the number parsing used by the dialog's boxes.
 */
#include <gtest/gtest.h>

#include "editors/NumberBoxes.h"
#include "editors/text/TextFontChoice.h"
#include "editors/text/TextMovie.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "support/RecordingUi.h"

namespace vimbel {
namespace {

class TextMovieTest : public ::testing::Test {
 protected:
  // Every test starts from the default movie built from fresh fields.
  TextMovieTest() { buildDefaultTextMovie(model, fields); }

  // Both helpers dereference the lookup, so the named record must exist.
  const EffectRecord& effect(const char* name) const { return *model.findEffect(name); }
  const SceneRecord& scene() const { return *model.findScene(textSceneName); }

  Model model;
  TextDialogFields fields;
};

TEST_F(TextMovieTest, TheDefaultMovie) {
  EXPECT_EQ(model.currentMovieName, "Text Vimbel Movie");
  EXPECT_EQ(fields.width, 320);
  EXPECT_EQ(fields.previousSize, (MovieSize{320, 240}));
  const ObjectRecord& text = *model.findObject(textObjectName);
  EXPECT_EQ(text.looks[0].text, "Enter text here");
  EXPECT_EQ(text.looks[0].fontName, "Times");
  EXPECT_EQ(text.looks[0].fontSize, 32);
  EXPECT_EQ(text.scene, model.findScene(textSceneName));
  const EffectRecord& path = effect("Text Vimbel Path");
  EXPECT_EQ(path.points[1].x, 180.0f);
  EXPECT_EQ(path.points[1].y, 140.0f);
  EXPECT_EQ(path.eventCount, 1);
  EXPECT_EQ(effect("Text Vimbel Clone").cloneCount, 15);
  // Fifteen clones a quarter second apart plus a 2-second effect give a path span of 15 x 0.25 + 2
  // = 5.75.
  EXPECT_FLOAT_EQ(effect("Text Vimbel Clone").pathSpan, 15 * 0.25f + 2.0f);
  EXPECT_EQ(model.events().size(), 7u);
  EXPECT_EQ(model.findAction("Text Vimbel Link Action")->targetWindow, "_blank");
  // Building again leaves an existing movie alone.
  fields.text = "changed";
  // The fields keep the typed text, and no objects are added.
  buildDefaultTextMovie(model, fields);
  EXPECT_EQ(fields.text, "changed");
  EXPECT_EQ(model.objects().size(), 2u);
}

TEST_F(TextMovieTest, BreakApartTimingOfFiveLetters) {
  fields.text = "Hello";
  fields.breakApart = true;
  fields.breakApartDelay = 0.25f;
  fields.effectDuration = 2.0f;
  fields.wait = 1.0f;
  fields.hold = 1.0f;
  fields.cleared = 0.5f;
  textDialogToModel(fields, model);
  const EffectRecord& clone = effect("Text Vimbel Clone");
  EXPECT_EQ(clone.active, 1);
  // Five letters 0.25 s apart plus the 2 s effect give 5 x 0.25 + 2 = 3.25 for every span and for
  // the clone's duration, while each clone's own path still lasts 2.
  for (float span : {clone.pathSpan, clone.opacitySpan, clone.rotateSpan, clone.scaleSpan, clone.duration})
    EXPECT_FLOAT_EQ(span, 3.25f);
  EXPECT_FLOAT_EQ(clone.pathDuration, 2.0f);
  EXPECT_FLOAT_EQ(clone.xBlock.p5, 0.25f);
  EXPECT_EQ(clone.cloneCount, 5);
  // The scene length is wait + span + hold + cleared: 1 + 3.25 + 1 + 0.5 = 5.75. The hide event
  // starts after the hold, at 5.25, and the path event after the wait, at 1.
  EXPECT_FLOAT_EQ(scene().duration, 5.75f);
  EXPECT_EQ(effect("Text Vimbel Hide").active, 1);
  EXPECT_FLOAT_EQ(model.findEvent("Text Vimbel Hide Event")->startTime, 5.25f);
  EXPECT_FLOAT_EQ(model.findEvent("Text Vimbel Path Event")->startTime, 1.0f);

  fields.breakApart = false;
  textDialogToModel(fields, model);
  // Without break-apart, the span is just the 2 s effect: 1 + 2 + 1 + 0.5 = 4.5, with the hide at
  // 4.
  EXPECT_FLOAT_EQ(scene().duration, 4.5f);
  EXPECT_EQ(effect("Text Vimbel Clone").active, 0);
  EXPECT_FLOAT_EQ(model.findEvent("Text Vimbel Hide Event")->startTime, 4.0f);

  // Reading back gives the same timing.
  TextDialogFields read;
  // Reading back recovers hold, cleared and wait from those times.
  textModelToDialog(model, read);
  EXPECT_FLOAT_EQ(read.hold, 1.0f);
  EXPECT_FLOAT_EQ(read.cleared, 0.5f);
  EXPECT_FLOAT_EQ(read.wait, 1.0f);
}

TEST_F(TextMovieTest, LinesArePiecesAndNoClearedTimeHidesNothing) {
  fields.text = "a\r\nlonger line\r\nc";
  fields.cleared = 0.0f;
  textDialogToModel(fields, model);
  // The pieces are the three lines split at CR LF, so the span is 3 x 0.25 + 2.
  EXPECT_EQ(textPieceCount(fields.text), 3);
  EXPECT_EQ(model.findObject(textObjectName)->looks[0].lineCount, 3);
  EXPECT_FLOAT_EQ(effect("Text Vimbel Clone").pathSpan, 3 * 0.25f + 2.0f);
  // A cleared time of 0 turns the hide effect off.
  EXPECT_EQ(effect("Text Vimbel Hide").active, 0);
  // Even empty text counts as one line.
  EXPECT_EQ(textLineCount(""), 1);
}

TEST_F(TextMovieTest, ForwardReverseHalvesThePassesAndReadsBack) {
  fields.effectDuration = 3.0f;
  fields.pathPattern = EffectPattern::forwardReverse;
  fields.scalePattern = EffectPattern::forwardReverse;
  textDialogToModel(fields, model);
  const EffectRecord& path = effect("Text Vimbel Path");
  // A forward-reverse pattern runs twice at half the duration: 3 s becomes two passes of 1.5 s.
  // That 1.5 is also the time of the path's last point and the scale tracks' time3.
  EXPECT_EQ(path.repeatCount, 2);
  EXPECT_FLOAT_EQ(path.duration, 1.5f);
  EXPECT_FLOAT_EQ(path.points[2].time, 1.5f);
  const EffectRecord& scale = effect("Text Vimbel Scale");
  EXPECT_EQ(scale.repeatCount, 2);
  EXPECT_FLOAT_EQ(scale.tracks[trackScaleX].time3, 1.5f);
  EXPECT_FLOAT_EQ(scale.tracks[trackScaleY].time3, 1.5f);
  // Opacity kept its forward pattern, so it runs once for the full 3 s.
  EXPECT_EQ(effect("Text Vimbel Opacity").repeatCount, 1);
  EXPECT_FLOAT_EQ(effect("Text Vimbel Opacity").duration, 3.0f);

  TextDialogFields read;
  // Reading back gives 3 s again and restores both forward-reverse patterns.
  textModelToDialog(model, read);
  EXPECT_FLOAT_EQ(read.effectDuration, 3.0f);
  EXPECT_EQ(read.pathPattern, EffectPattern::forwardReverse);
  EXPECT_EQ(read.scalePattern, EffectPattern::forwardReverse);
  EXPECT_EQ(read.opacityPattern, EffectPattern::forward);
}

TEST_F(TextMovieTest, AShortSceneReadsBackAsANegativeHold) {
  textDialogToModel(fields, model);
  model.findScene(textSceneName)->duration = 1.0f;
  model.findEvent("Text Vimbel Hide Event")->startTime = 1.0f;
  textModelToDialog(model, fields);
  // A 1 s scene with the hide at 1 s is shorter than the timing needs, and the hold reads back as
  // -1 rather than being clamped.
  EXPECT_FLOAT_EQ(fields.hold, -1.0f);
}

TEST_F(TextMovieTest, FieldsRoundTripThroughTheModel) {
  fields.text = "Two\r\nlines";
  fields.fontName = "DejaVu Sans";
  fields.fontSize = "40";
  fields.bold = true;
  fields.horizontalAlign = 2;
  fields.verticalAlign = 0;
  fields.fill = {1, 2, 3};
  fields.outline = {4, 5, 6};
  fields.outlineWidth = 2;
  fields.fillOpacity = 50;
  fields.background = {7, 8, 9};
  fields.frameRate = 12;
  fields.revolutions = 3;
  fields.rotateEffect = true;
  fields.rotationAxis = RotationAxis::y;
  fields.scaleEffect = true;
  fields.scaleStartX = 12.5f;
  fields.scaleEndY = 300;
  fields.opacityEffect = true;
  fields.opacityStart = 20;
  fields.opacityPattern = EffectPattern::forwardReverse;
  fields.pathType = PathKind::curved;
  fields.link = true;
  fields.linkUrl = "http://www.example.org/";
  fields.linkTarget = "_top";
  fields.breakApart = true;
  fields.breakApartDelay = 0.5f;
  fields.wait = 0.5f;
  fields.hold = 1.5f;
  fields.cleared = 0.25f;
  textDialogToModel(fields, model);
  TextDialogFields read;
  // These two are copied so that the equality compares only what passes through the model.
  read.currentTab = fields.currentTab;
  read.builtInEffect = fields.builtInEffect;
  textModelToDialog(model, read);
  EXPECT_EQ(read, fields);
}

TEST_F(TextMovieTest, ASizeThatIsNotANumberIsStoredAsZero) {
  fields.fontSize = "big";
  textDialogToModel(fields, model);
  // Text with no leading number is stored as 0.
  EXPECT_EQ(model.findObject(textObjectName)->looks[0].fontSize, 0);
  fields.fontSize = "18pt";
  textDialogToModel(fields, model);
  // Leading digits are kept and the rest is dropped, so 18pt gives 18.
  EXPECT_EQ(model.findObject(textObjectName)->looks[0].fontSize, 18);
}

TEST_F(TextMovieTest, ASymbolFontStoresItsCharacterSet) {
  const FontListEntry western{"DejaVu Sans", "0"};
  const FontListEntry symbol{"Standard Symbols PS", "2"};
  // Picking the symbol entry stores its character set 2; going back to the western entry stores 0.
  chooseListedFont(western, fields);
  chooseListedFont(symbol, fields);
  textDialogToModel(fields, model);
  EXPECT_EQ(model.findObject(textObjectName)->looks[0].charSet, 2);
  chooseListedFont(western, fields);
  textDialogToModel(fields, model);
  EXPECT_EQ(model.findObject(textObjectName)->looks[0].charSet, 0);
  // A typed name takes the character set of the current entry, or the Western one.
  typeFontName("Something", &symbol, fields);
  EXPECT_EQ(fields.fontCharSet, "2");
  typeFontName("Something", nullptr, fields);
  EXPECT_EQ(fields.fontCharSet, "0");
}

TEST_F(TextMovieTest, MissingRecordsAreSkipped) {
  // With the object and scene gone, both directions skip them, and nothing is recreated.
  model.deleteObject(model.findObject(textObjectName));
  model.deleteScene(model.findScene(textSceneName));
  textDialogToModel(fields, model);
  textModelToDialog(model, fields);
  EXPECT_EQ(model.objects().size(), 0u);
}

TEST(NumberBoxes, WholeAndDecimalBoxes) {
  // Surrounding spaces and a minus sign are accepted; a decimal, empty text and a value too big
  // for an int are rejected.
  EXPECT_EQ(parseWholeNumber(" 12 "), 12);
  EXPECT_EQ(parseWholeNumber("-3"), -3);
  EXPECT_FALSE(parseWholeNumber("12.5"));
  EXPECT_FALSE(parseWholeNumber(""));
  EXPECT_FALSE(parseWholeNumber("99999999999"));
  EXPECT_FLOAT_EQ(*parseDecimalNumber("12.5"), 12.5f);
  // A comma does not count as a decimal point, and nan is refused.
  EXPECT_FALSE(parseDecimalNumber("1,5"));
  EXPECT_FALSE(parseDecimalNumber("nan"));

  test::RecordingUi ui;
  int scaleEndY = 100;
  // A failed box keeps its old value and shows one Error naming the box.
  EXPECT_FALSE(readWholeNumberBox("12.5", "Scale End Y", scaleEndY, ui));
  EXPECT_EQ(scaleEndY, 100);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Error");
  EXPECT_NE(ui.messages[0].text.find("Scale End Y"), std::string::npos);
  float scaleEndX = 100;
  EXPECT_TRUE(readDecimalNumberBox("12.5", "Scale End X", scaleEndX, ui));
  EXPECT_FLOAT_EQ(scaleEndX, 12.5f);
}

}  // namespace
}  // namespace vimbel
