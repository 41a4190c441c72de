// The tag table of the object record (tags 3000-4999).

#include <array>
#include <utility>
#include <vector>

#include "files/LoadedRecord.h"
#include "files/RecordTags.h"
#include "files/TagRows.h"
#include "files/TaggedRecordReader.h"
#include "model/Kinds.h"
#include "model/Names.h"

namespace vimbel {

namespace {

// Stands in for a CR LF pair in look 0's text (tag 3200) in the file.
constexpr char lineBreakMark = '`';

// Look 0's text keeps its lines on one line in the file: each CR and the
// character after it (its LF) become one back-quote, and back again.
std::string lineBreaksToMarks(const std::string& text) {
  std::string result;
  // A CR and the character after it give one mark, so a, CR, LF, b becomes a`b. A CR at the very
  // end still gives a mark.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      result += lineBreakMark;
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

// Each mark becomes CR LF, so a`b reads back as a, CR, LF, b.
std::string marksToLineBreaks(const std::string& text) {
  std::string result;
  for (char c : text) {
    if (c == lineBreakMark)
      result += "\r\n";
    else
      result += c;
  }
  return result;
}

// Only look 0's text (tag 3200) goes through this; the state looks' texts 3201..3203 are stored as
// they are.
constexpr TextConversion textLines{lineBreaksToMarks, marksToLineBreaks};

// A look's kind: tag 3010 + 4k + s stands for code k (0..15), 3074 + s for 17
// and 3078 + s for 16.
std::vector<TagCode> lookKindTags(int look) {
  std::vector<TagCode> tags;
  // Example for look 2: code 5 is tag 3032 (3010 + 20 + 2), code 17 is 3076 and code 16 is 3080.
  // The run of 16 codes ends at 3073 for look 3, just below 3074.
  for (int k = 0; k < 16; ++k) tags.push_back({3010 + 4 * k + look, k});
  tags.push_back({3074 + look, 17});
  tags.push_back({3078 + look, 16});
  return tags;
}

// Built once, during static initialization, so each rows.choice on a kind reuses the same list.
const std::array<std::vector<TagCode>, 4> kindTagsOfLook = {lookKindTags(0), lookKindTags(1),
                                                             lookKindTags(2), lookKindTags(3)};

// Objects of this kind keep their clip-art setting and placement terms.
constexpr int clipArtSettingsKind = 4;

bool isButton(int kind) {
  return kind == ObjectKind::linkButton || kind == ObjectKind::button14 ||
         kind == ObjectKind::button15;
}

bool hasTextPart(int kind) {
  return isButton(kind) || kind == ObjectKind::text || kind == ObjectKind::picture;
}

// Nine colour words: tags offset + 3260, 3270, ... 3330, then offset + 3340.
template <class Rows, class Colours>
void colourRows(int offset, Colours& colours, Rows& rows) {
  // Example: offset 0 gives fillRed 3260, outlineOpacity 3330 and outlineWidth 3340. Looks 1..3
  // use offset 2s - 1 for label colours and 2s for face colours, so look 3's face fillRed is 3266.
  // Offsets 0..6 never reach the next step of ten.
  const std::array words{&colours.fillRed,     &colours.fillGreen,    &colours.fillBlue,
                         &colours.fillOpacity, &colours.outlineRed,   &colours.outlineGreen,
                         &colours.outlineBlue, &colours.outlineOpacity};
  for (int j = 0; j < 8; ++j) rows.value(3260 + 10 * j + offset, ValueType::Integer, *words[j]);
  rows.value(3340 + offset, ValueType::Integer, colours.outlineWidth);
}

template <class Rows, class Look>
void alignRows(int s, Look& look, Rows& rows) {
  // Values are not in tag order: horizontal 0 is 3140 + s, 1 is 3148 + s and 2 is 3144 + s. The
  // vertical values follow the same pattern at 3152, 3160 and 3156.
  rows.choice(look.horizontalAlign, {{3140 + s, 0}, {3148 + s, 1}, {3144 + s, 2}});
  rows.choice(look.verticalAlign, {{3152 + s, 0}, {3160 + s, 1}, {3156 + s, 2}});
}

template <class Rows, class Look>
void fontRows(int s, Look& look, Rows& rows) {
  rows.value(3195 + s, ValueType::Integer, look.charSet);
  rows.text(3210 + s, look.fontName);
  rows.value(3220 + s, ValueType::Integer, look.fontSize);
  rows.value(3230 + s, ValueType::Integer, look.bold);
  rows.value(3240 + s, ValueType::Integer, look.italic);
  rows.value(3250 + s, ValueType::Integer, look.underline);
}

template <class Rows, class Look>
void gradientModeRows(int s, Look& look, Rows& rows) {
  rows.choice(look.gradientMode, {{3380 + s, 3}, {3385 + s, 2}, {3390 + s, 4}});
}

template <class Rows, class Look>
void gradientRows(int s, Look& look, Rows& rows) {
  // The centre tags take two per look (look 3 uses 3486 and 3487) and end below the slot tags at
  // 3488 + 6s. Each of the eight slots gives six values with index i: on, step and four colour
  // channels, at first..first + 5. Look 1's slots use 3494..3499.
  rows.value(3480 + 2 * s, ValueType::Integer, look.gradientCentreX);
  rows.value(3481 + 2 * s, ValueType::Integer, look.gradientCentreY);
  const int first = 3488 + 6 * s;
  rows.indexes(8, 8, [&](int i) {
    rows.indexedValue(first, ValueType::IndexedInteger, i, look.gradientSlotOn[i]);
    rows.indexedValue(first + 1, ValueType::IndexedInteger, i, look.gradientSlotStep[i]);
    for (int channel = 0; channel < 4; ++channel)
      rows.indexedValue(first + 2 + channel, ValueType::IndexedInteger, i,
                        look.gradientSlotColour[i][channel]);
  });
}

template <class Rows, class Look>
void sizeRows(int s, Look& look, Rows& rows) {
  rows.value(3420 + s, ValueType::Integer, look.width);
  rows.value(3430 + s, ValueType::Integer, look.height);
  rows.value(3440 + s, ValueType::Integer, look.lookSetting3);
}

template <class Rows, class Object>
void headRows(Object& object, Rows& rows) {
  rows.text(3000, object.name);
  rows.value(3001, ValueType::Integer, object.objectSetting1);
  // 4997 (movieName) goes between 3001 and 3002; the table's order, not the tag's number, sets
  // where a row stands.
  rows.text(4997, object.movieName);
  rows.text(3002, object.sceneName);
  rows.reference(3003);
  rows.text(3004, object.objectText2);
  rows.text(3005, object.objectText3);
  rows.value(3006, ValueType::Integer, object.objectSetting2);
  rows.value(3007, ValueType::Integer, object.designWidth);
  rows.value(3008, ValueType::Integer, object.designHeight);
  // Look 0's kind comes early in the head, and its value decides which of the sections in
  // objectRows are written.
  rows.choice(object.looks[0].kind, kindTagsOfLook[0]);
}

template <class Rows, class Object>
void clipArtRows(Object& object, Rows& rows) {
  rows.choiceRun(object.clipArtSetting, 3190, 2);
  // Float fields under the integer code, each with its own bits.
  rows.value(3450, ValueType::Integer, object.scaleFactorX);
  rows.value(3451, ValueType::Integer, object.scaleFactorY);
  rows.value(3452, ValueType::Integer, object.scaleX);
  rows.value(3453, ValueType::Integer, object.scaleY);
  rows.value(3454, ValueType::Integer, object.rotate0);
  rows.value(3455, ValueType::Integer, object.rotate1);
}

template <class Rows, class Object>
void textPartRows(Object& object, Rows& rows) {
  auto& look = object.looks[0];
  alignRows(0, look, rows);
  rows.choiceRun(object.imageType, 3165, 4, 1);
  rows.text(3200, look.text, textLines);
  // Font rows for look 0 come only when it has text; the alignment rows and the text row itself
  // are always there.
  if (rows.when(!look.text.empty())) fontRows(0, look, rows);
}

template <class Rows, class Object>
void fillRows(Object& object, Rows& rows) {
  auto& look = object.looks[0];
  rows.text(3350, look.imageFile);
  colourRows(0, look.colours, rows);
  // Fill kind 0, 1 or 2 goes under 3360, 3370 or 3375. Image settings follow only for kind 1. The
  // gradient rows come only for kind 2 and are split around the size and line-count rows: the mode
  // before them, and the centre and slots after.
  rows.choice(look.fillKind, {{3360, 0}, {3370, 1}, {3375, 2}});
  if (rows.when(look.fillKind == 1)) {
    rows.choice(look.imageSetting1, {{3400, 0}, {3410, 1}});
    rows.choiceRun(look.imageSetting2, 3700, 5);
    for (int i = 0; i < 3; ++i) rows.value(3710 + i, ValueType::Integer, look.imageParams[i]);
  }
  if (rows.when(look.fillKind == 2)) gradientModeRows(0, look, rows);
  sizeRows(0, look, rows);
  rows.value(3475, ValueType::Integer, look.lineCount);
  if (rows.when(look.fillKind == 2)) gradientRows(0, look, rows);
}

template <class Rows, class Setting, class Values>
void buttonSettingRows(int settingTag, int modeTag, int valuesTag, Setting& setting,
                       Setting& mode, Values& values, Rows& rows) {
  // The mode and the three values follow only for setting 4. For buttonSetting2 the setting rows
  // start at 3600, the mode rows at 3720, and the values sit at 3730..3732.
  rows.choiceRun(setting, settingTag, 4, 1);
  if (rows.when(setting == 4)) {
    rows.choiceRun(mode, modeTag, 5);
    for (int i = 0; i < 3; ++i) rows.value(valuesTag + i, ValueType::Integer, values[i]);
  }
}

// Indexed by look. Entry 0 is never used, because stateLookRows runs only for looks 1..3. The tags
// skip 3469 and 3470.
constexpr std::array<int, 4> lookSetting5Tags = {0, 3468, 3471, 3472};

template <class Rows, class Look>
void stateLookRows(int s, Look& look, Rows& rows) {
  // For state looks 1..3, the rows are the same kinds as look 0's with s added to the tag. Label
  // colours come only when the look has text; face colours are always written.
  rows.choice(look.kind, kindTagsOfLook[s]);
  alignRows(s, look, rows);
  rows.text(3200 + s, look.text);
  const bool hasText = !look.text.empty();
  if (rows.when(hasText)) {
    fontRows(s, look, rows);
    colourRows(2 * s - 1, look.labelColours, rows);
  }
  colourRows(2 * s, look.faceColours, rows);
  if (rows.when(look.fillKind == 0)) rows.mark(3360 + s, look.fillKind, 0);
  if (rows.when(look.fillKind == 1 || look.kind == ObjectKind::picture)) {
    rows.text(3350 + s, look.imageFile);
    rows.mark(3370 + s, look.fillKind, 1);
    rows.choice(look.imageSetting1, {{3400 + s, 0}, {3410 + s, 1}});
  }
  sizeRows(s, look, rows);
  // The line count sits at 3465..3467 for looks 1..3, next to lookSetting5 at 3468, 3471 and 3472.
  rows.value(3464 + s, ValueType::Integer, look.lineCount);
  rows.value(lookSetting5Tags[s], ValueType::Integer, look.lookSetting5);
  if (rows.when(look.fillKind == 2)) {
    rows.mark(3375 + s, look.fillKind, 2);
    gradientModeRows(s, look, rows);
    gradientRows(s, look, rows);
  }
}

template <class Rows, class Object>
void buttonLookRows(Object& object, Rows& rows) {
  // Only look 0's state setting is written; the reader also takes 3171 onward for looks 1..3
  // below.
  rows.choice(object.looks[0].stateSetting, {{3170, 0}, {3174, 1}, {3178, 2}});
  buttonSettingRows(3600, 3720, 3730, object.buttonSetting2, object.buttonSetting2Mode,
                    object.buttonSetting2Values, rows);
  buttonSettingRows(3610, 3760, 3770, object.buttonSetting3, object.buttonSetting3Mode,
                    object.buttonSetting3Values, rows);
  buttonSettingRows(3620, 3740, 3750, object.buttonSetting4, object.buttonSetting4Mode,
                    object.buttonSetting4Values, rows);
  for (int s = 1; s <= 3; ++s) stateLookRows(s, object.looks[s], rows);
  if constexpr (Rows::reading) {
    // Never written, but understood: the state settings of looks 1..3.
    for (int s = 1; s <= 3; ++s)
      rows.choice(object.looks[s].stateSetting, {{3170 + s, 0}, {3174 + s, 1}, {3178 + s, 2}});
  }
}

template <class Rows, class Object>
void sequenceRows(Object& object, Rows& rows) {
  // The source row is written only when the source is 0 or 1, and each of those two sources then
  // has its own rows.
  if (rows.when(object.sequenceSource == 0 || object.sequenceSource == 1))
    rows.choiceRun(object.sequenceSource, 4235, 2);
  if (rows.when(object.sequenceSource == 0)) {
    // Source 0 lists images: for each index i, a time under 4200 and a file under 4230, bounded by
    // imageCount and maxSequenceImages.
    rows.indexes(object.imageCount, maxSequenceImages, [&](int i) {
      rows.indexedValue(4200, ValueType::IndexedReal, i, object.imageTimes[i]);
      rows.indexedText(4230, i, object.imageFiles[i]);
    });
  }
  if (rows.when(object.sequenceSource == 1)) {
    rows.text(4231, object.firstImageFile);
    rows.text(4232, object.lastImageFile);
    // Source 1 names the first and last files and keeps just two times, at indexes 0 and 1 of tag
    // 4200.
    rows.indexedValue(4200, ValueType::IndexedReal, 0, object.imageTimes[0]);
    rows.indexedValue(4200, ValueType::IndexedReal, 1, object.imageTimes[1]);
  }
  rows.choiceRun(object.loopsLimited, 4237, 2);
  rows.choice(object.bounceLoops, {{4210, 1}, {4211, 0}});
  rows.choiceRun(object.playBackward, 4212, 2);
  rows.value(4220, ValueType::Integer, object.loopCount);
  // imageCount comes last, after the rows it counts.
  rows.value(4239, ValueType::Integer, object.imageCount);
}

// Action kinds: 4400 + 20a .. 4410 + 20a stand for 1..11, then 4411 + 20a for
// 13 and 4412 + 20a for 12.
std::vector<TagCode> actionKindTags(int a) {
  // Example for action 1: code 1 is 4420, code 11 is 4430, code 13 is 4431 and code 12 is 4432.
  std::vector<TagCode> tags;
  for (int code = 1; code <= 11; ++code) tags.push_back({4400 + 20 * a + code - 1, code});
  tags.push_back({4411 + 20 * a, 13});
  tags.push_back({4412 + 20 * a, 12});
  return tags;
}

const std::array<std::vector<TagCode>, 4> kindTagsOfAction = {actionKindTags(0), actionKindTags(1),
                                                               actionKindTags(2), actionKindTags(3)};

template <class Rows, class Object>
void buttonActionRows(Object& object, Rows& rows) {
  for (int b = 0; b < 4; ++b) {
    auto& block = object.buttonBlocks[b];
    rows.text(4300 + b, block.text1);
    // The rest of a block is written only when its first text is not empty.
    if (rows.when(!block.text1.empty())) {
      rows.value(4310 + b, ValueType::Integer, block.setting1);
      rows.value(4320 + b, ValueType::Real, block.value);
      rows.text(4330 + b, block.text2);
      rows.text(4340 + b, block.text3);
      rows.value(4350 + b, ValueType::Integer, block.setting2);
      rows.choice(block.flag, {{4360 + b, 0}, {4364 + b, 1}});
    }
  }
  // All four kinds go first, then each action's details, which are skipped for kind 0.
  for (int a = 0; a < 4; ++a) rows.choice(object.buttonActions[a].kind, kindTagsOfAction[a]);
  for (int a = 0; a < 4; ++a) {
    auto& action = object.buttonActions[a];
    if (!rows.when(action.kind != 0)) continue;
    // Detail tags step by ten per action. For action 2: value1 4519, setting1 4520, setting2 4521,
    // url 4522, target 4523 and value2 4524. Action 3 ends at 4534, below 4550.
    rows.value(4499 + 10 * a, ValueType::Real, action.value1);
    rows.value(4500 + 10 * a, ValueType::Integer, action.setting1);
    rows.value(4501 + 10 * a, ValueType::Integer, action.setting2);
    rows.value(4504 + 10 * a, ValueType::Real, action.value2);
    rows.text(4502 + 10 * a, action.url);
    rows.text(4503 + 10 * a, action.targetWindow);
  }
  // Enabled words 0 and 1 go under 4550 and 4551, but word 3 goes under 4552 and word 2 under
  // 4553.
  rows.value(4550, ValueType::Word, object.actionEnabled[0]);
  rows.value(4551, ValueType::Word, object.actionEnabled[1]);
  rows.value(4552, ValueType::Word, object.actionEnabled[3]);
  rows.value(4553, ValueType::Word, object.actionEnabled[2]);
}

// The clone values; clone is the clone effect that names the object (null
// when reading, where every row is understood).
template <class Rows, class Object>
void cloneValueRows(Object& object, const EffectRecord* clone, Rows& rows) {
  rows.choiceRun(object.cloneFromSelf, 4690, 2);
  // False whenever clone is null, so without a clone effect only the group 4610..4613 passes a
  // true condition.
  const auto is = [&](int EffectRecord::*field, int value) {
    return clone != nullptr && clone->*field == value;
  };
  const auto group = [&](bool written, std::initializer_list<std::pair<std::int32_t, int>> tags,
                         int i) {
    if (!rows.when(written)) return;
    for (const auto& [tag, k] : tags)
      rows.indexedValue(tag, ValueType::IndexedReal, i, object.cloneValues[k][i]);
  };
  // For each piece i, group k puts cloneValues[k][i] under its tag with index i. Example: piece 3
  // of a clone effect with piecePath 1 writes cloneValues[0..3][3] under 4600..4603 and
  // cloneValues[4..7][3] under 4610..4613.
  rows.indexes(object.pieceCount, maxPieces, [&](int i) {
    group(is(&EffectRecord::piecePath, 1), {{4600, 0}, {4601, 1}, {4602, 2}, {4603, 3}}, i);
    group(true, {{4610, 4}, {4611, 5}, {4612, 6}, {4613, 7}}, i);
    group(is(&EffectRecord::pieceOpacity, 1), {{4620, 8}, {4621, 9}}, i);
    group(is(&EffectRecord::pieceRotateMode, 1), {{4630, 10}, {4631, 11}}, i);
    group(is(&EffectRecord::pieceRotateMode, 2), {{4640, 12}, {4641, 13}}, i);
    group(is(&EffectRecord::pieceColourMode, 2), {{4650, 14}, {4651, 15}}, i);
    // Colour mode 1 carries six values (16..21), against two for mode 2.
    group(is(&EffectRecord::pieceColourMode, 1),
          {{4660, 16}, {4661, 17}, {4670, 18}, {4671, 19}, {4680, 20}, {4681, 21}}, i);
  });
}

template <class Rows, class Object>
void objectRows(Object& object, const EffectRecord* clone, Rows& rows) {
  // Read on entry: headRows may fill look 0's kind, but this copy chooses the sections below for
  // the whole call.
  const int kind = object.looks[0].kind;
  headRows(object, rows);
  if (rows.when(kind == clipArtSettingsKind)) clipArtRows(object, rows);
  if (rows.when(hasTextPart(kind))) textPartRows(object, rows);
  fillRows(object, rows);
  if (rows.when(isButton(kind))) buttonLookRows(object, rows);
  if (rows.when(kind == ObjectKind::imageSequence)) sequenceRows(object, rows);
  if (rows.when(isButton(kind))) buttonActionRows(object, rows);
  // Clone rows come only when hasClones is 1; the writer sets hasClones from the clone effects
  // just before.
  if (rows.when(object.hasClones == 1)) cloneValueRows(object, clone, rows);
  rows.text(4998, object.objectText1);
  rows.value(4999, ValueType::Integer, object.active);
}

// The last clone effect in list order that names the object.
const EffectRecord* cloneEffectOf(const ObjectRecord& object, const Model& model) {
  // A later match replaces an earlier one; with no clone effect naming the object, the result is
  // null.
  const EffectRecord* found = nullptr;
  for (const EffectRecord& effect : model.effects())
    if (effect.effectKind == EffectKind::clone && sameName(effect.objectName, object.name))
      found = &effect;
  return found;
}

}  // namespace

void writeObjectRecord(ObjectRecord& object, const Model& model, TaggedOutput& file) {
  const EffectRecord* clone = cloneEffectOf(object, model);
  // Refreshed before writing so the clone rows match the effect: pieceCount takes the effect's
  // cloneCount, and without a clone effect pieceCount keeps its old value.
  object.hasClones = clone != nullptr ? 1 : 0;
  if (clone != nullptr) object.pieceCount = clone->cloneCount;
  TagWriter rows(file);
  // as_const makes Object deduce as const, so the writer's table cannot change the object's
  // fields.
  objectRows(std::as_const(object), clone, rows);
}

ObjectRecord* readObjectRecords(std::string_view file, Model& model) {
  // Object names are kept as read, with no UnclashedNames. clone is null here, since
  // loadMovieBytes reads effects after objects.
  return readTaggedRecords<ObjectRecord>(
      file, {3000, 4999},
      [&](const std::string& name) {
        return startLoadedRecord(model, model.createObject(name), name);
      },
      [](ObjectRecord& object, TagReader& rows) { objectRows(object, nullptr, rows); });
}

}  // namespace vimbel
