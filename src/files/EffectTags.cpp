// The tag table of the effect record (tags 5000-5999).

#include "files/LoadedRecord.h"
#include "files/RecordTags.h"
#include "files/TagRows.h"
#include "files/TaggedRecordReader.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

// The kind tags run 5010-5030 in code order, except that clone (14) has 5029
// and the kinds after it move down by one.
constexpr TagCode effectKindTags[] = {
    {5010, 0},  {5011, 1},  {5012, 2},  {5013, 3},  {5014, 4},  {5015, 5},  {5016, 6},
    {5017, 7},  {5018, 8},  {5019, 9},  {5020, 10}, {5021, 11}, {5022, 12}, {5023, 13},
    {5029, 14}, {5024, 15}, {5025, 16}, {5026, 17}, {5027, 18}, {5028, 19}, {5030, 20}};

// A value track's eight saved words under eight consecutive tags.
template <class Rows, class Track>
void trackRows(std::int32_t firstTag, Track& track, Rows& rows) {
  // Eight consecutive tags from firstTag in the order value0-2, accel1-2, time1-3. Scale X at 5250
  // thus takes 5250-5257, and tracks start 20 tags apart so they do not overlap.
  rows.value(firstTag + 0, ValueType::Real, track.value0);
  rows.value(firstTag + 1, ValueType::Real, track.value1);
  rows.value(firstTag + 2, ValueType::Real, track.value2);
  rows.value(firstTag + 3, ValueType::Real, track.accel1);
  rows.value(firstTag + 4, ValueType::Real, track.accel2);
  rows.value(firstTag + 5, ValueType::Real, track.time1);
  rows.value(firstTag + 6, ValueType::Real, track.time2);
  rows.value(firstTag + 7, ValueType::Real, track.time3);
}

// A clone parameter block's seven words under seven consecutive tags.
template <class Rows, class Block>
void cloneBlockRows(std::int32_t firstTag, Block& block, Rows& rows) {
  // The first two words are integers and the other five reals, e.g. 5800-5806 for the red block.
  // Blocks start 10 tags apart.
  rows.value(firstTag + 0, ValueType::Integer, block.p0);
  rows.value(firstTag + 1, ValueType::Integer, block.p1);
  rows.value(firstTag + 2, ValueType::Real, block.p2);
  rows.value(firstTag + 3, ValueType::Real, block.p3);
  rows.value(firstTag + 4, ValueType::Real, block.p4);
  rows.value(firstTag + 5, ValueType::Real, block.p5);
  rows.value(firstTag + 6, ValueType::Real, block.p6);
}

// A multi-point path writes all pathPointCount points. Kinds whose codes lie from stationaryPath
// to wavePath write 3, and every other kind writes none; the middle case depends on the kind
// codes' numeric order.
int writtenPointCount(int effectKind) {
  if (effectKind == EffectKind::multiPointPath) return pathPointCount;
  if (effectKind >= EffectKind::stationaryPath && effectKind <= EffectKind::wavePath) return 3;
  return 0;
}

template <class Rows, class Effect>
void kindRows(Effect& effect, Rows& rows) {
  const int kind = effect.effectKind;
  // Each group is passed through rows.when with the same condition for writing and reading, so
  // both sides take the same tags for a given kind.
  if (rows.when(kind == EffectKind::wavePath)) {
    rows.choiceRun(effect.kindFlag12, 5127, 2);
    rows.value(5155, ValueType::Integer, effect.kindParams12[0]);
    rows.value(5156, ValueType::Integer, effect.kindParams12[1]);
  }
  if (rows.when(kind == EffectKind::circularPath)) {
    rows.value(5158, ValueType::Integer, effect.kindParam11);
    rows.choiceRun(effect.kindMode11, 5122, 3);
  }
  if (rows.when(kind == EffectKind::scale)) {
    trackRows(5250, effect.tracks[trackScaleX], rows);
    trackRows(5270, effect.tracks[trackScaleY], rows);
  }
  if (rows.when(kind == EffectKind::skew)) trackRows(5290, effect.tracks[trackSkew], rows);
  if (rows.when(kind == EffectKind::brightness)) {
    // The second and third entries are crossed: index 2 goes under 5152 and index 1 under 5153.
    // Keeping that mapping keeps existing files readable.
    rows.value(5151, ValueType::Integer, effect.kindParams19[0]);
    rows.value(5152, ValueType::Integer, effect.kindParams19[2]);
    rows.value(5153, ValueType::Integer, effect.kindParams19[1]);
    rows.value(5154, ValueType::Integer, effect.kindParams19[3]);
    trackRows(5330, effect.tracks[trackBrightness], rows);
  }
  if (rows.when(kind == EffectKind::opacity)) trackRows(5350, effect.tracks[trackOpacity], rows);
  if (rows.when(kind == EffectKind::rotate)) {
    rows.choiceRun(effect.rotateAxis, 5133, 4, 3);
    trackRows(5370, effect.tracks[trackRotateA], rows);
    trackRows(5390, effect.tracks[trackRotateB], rows);
  }
  if (rows.when(kind == EffectKind::colour)) {
    trackRows(5410, effect.tracks[trackRed], rows);
    trackRows(5430, effect.tracks[trackGreen], rows);
    trackRows(5450, effect.tracks[trackBlue], rows);
  }
  // For point i, tags 5790-5794 carry its x, y, acceleration, time and flag, each under index i.
  rows.indexes(writtenPointCount(kind), pathPointCount, [&](int i) {
    rows.indexedValue(5790, ValueType::IndexedReal, i, effect.points[i].x);
    rows.indexedValue(5791, ValueType::IndexedReal, i, effect.points[i].y);
    rows.indexedValue(5792, ValueType::IndexedReal, i, effect.points[i].accel);
    rows.indexedValue(5793, ValueType::IndexedReal, i, effect.points[i].time);
    rows.indexedValue(5794, ValueType::IndexedInteger, i, effect.points[i].pointFlag);
  });
}

template <class Rows, class Effect>
void cloneBlocksRows(Effect& effect, Rows& rows) {
  // These blocks depend only on the piece settings, not on the effect kind. Colour mode 1 gives
  // three blocks from 5800, and colour mode 2 gives the single block at 5900.
  if (rows.when(effect.pieceColourMode == 1)) {
    cloneBlockRows(5800, effect.redBlock, rows);
    cloneBlockRows(5810, effect.greenBlock, rows);
    cloneBlockRows(5820, effect.blueBlock, rows);
  }
  if (rows.when(effect.pieceOpacity == 1)) cloneBlockRows(5830, effect.opacityBlock, rows);
  if (rows.when(effect.piecePath == 1)) {
    cloneBlockRows(5840, effect.xBlock, rows);
    cloneBlockRows(5850, effect.yBlock, rows);
  }
  if (rows.when(effect.pieceScale == 1)) {
    cloneBlockRows(5860, effect.scaleXBlock, rows);
    cloneBlockRows(5870, effect.scaleYBlock, rows);
  }
  // Rotate mode 2 uses the block at 5880 and mode 1 the one at 5890; mode 0 has none.
  if (rows.when(effect.pieceRotateMode == 2)) cloneBlockRows(5880, effect.rotateBlock, rows);
  if (rows.when(effect.pieceRotateMode == 1)) cloneBlockRows(5890, effect.spinBlock, rows);
  if (rows.when(effect.pieceColourMode == 2)) cloneBlockRows(5900, effect.colourBlock, rows);
}

template <class Rows, class Effect>
void cloneRows(Effect& effect, Rows& rows) {
  // Rows are walked in this order, not in tag order: scale's run at 5180 comes after opacity's at
  // 5190.
  rows.value(5157, ValueType::Integer, effect.cloneCount);
  rows.choiceRun(effect.pieceColourMode, 5160, 3);
  rows.choiceRun(effect.piecePath, 5170, 2);
  rows.choiceRun(effect.pieceOpacity, 5190, 2);
  rows.choiceRun(effect.pieceScale, 5180, 2);
  rows.choiceRun(effect.pieceRotateMode, 5182, 3);
  rows.choiceRun(effect.cloneFromSelf, 5195, 2);
  rows.choiceRun(effect.pieceReverseOrder, 5950, 2);
  rows.choiceRun(effect.hideToSceneEnd, 5200, 2);
  rows.choiceRun(effect.cloneSetting1, 5907, 2);
  // The durations and spans also run out of tag order (5912 after 5914, 5922 after 5924); reading
  // and writing both follow the rows as listed.
  rows.value(5910, ValueType::Real, effect.pathDuration);
  rows.value(5911, ValueType::Real, effect.skewDuration);
  rows.value(5913, ValueType::Real, effect.colourDuration);
  rows.value(5914, ValueType::Real, effect.rotateDuration);
  rows.value(5912, ValueType::Real, effect.scaleDuration);
  rows.value(5915, ValueType::Real, effect.lightnessDuration);
  rows.value(5916, ValueType::Real, effect.opacityDuration);
  rows.value(5920, ValueType::Real, effect.pathSpan);
  rows.value(5921, ValueType::Real, effect.cloneSpan3);
  rows.value(5923, ValueType::Real, effect.cloneSpan6);
  rows.value(5924, ValueType::Real, effect.rotateSpan);
  rows.value(5922, ValueType::Real, effect.scaleSpan);
  rows.value(5925, ValueType::Real, effect.cloneSpan7);
  rows.value(5926, ValueType::Real, effect.opacitySpan);
  // Each pair is a tag and the cloneExtras index it holds, e.g. 5987 holds index 0 and 5983 holds
  // index 1; rows follow the table's order.
  constexpr std::pair<std::int32_t, int> extraTags[] = {{5987, 0}, {5981, 3}, {5984, 4}, {5985, 5},
                                                        {5986, 6}, {5982, 2}, {5983, 1}};
  for (const auto& [tag, index] : extraTags)
    rows.value(tag, ValueType::Integer, effect.cloneExtras[index]);
}

template <class Rows, class Effect>
void effectRows(Effect& effect, Rows& rows) {
  // The shared table for effect records: writeEffectRecord walks it with a TagWriter and
  // readEffectRecords with a TagReader, so any change here changes the file format for both.
  rows.text(5000, effect.name);
  rows.value(5001, ValueType::Integer, effect.effectSetting1);
  rows.text(5002, effect.objectName);
  rows.text(5997, effect.movieName);
  rows.text(5003, effect.sceneName);
  rows.reference(5004);
  rows.text(5005, effect.effectText4);
  rows.text(5006, effect.effectText5);
  rows.value(5007, ValueType::Integer, effect.effectSetting5);
  rows.value(5008, ValueType::Integer, effect.designWidth);
  rows.value(5009, ValueType::Integer, effect.designHeight);
  // The kind is looked up in effectKindTags, e.g. clone (14) under 5029, kind 15 under 5024 and
  // kind 20 under 5030.
  rows.choice(effect.effectKind, effectKindTags);
  rows.value(5040, ValueType::Integer, effect.eventCount);
  rows.choiceRun(effect.pattern, 5100, 2);
  rows.choiceRun(effect.reverse, 5110, 2);
  rows.choiceRun(effect.effectSetting3, 5120, 2);
  // kindFlag13 belongs to multi-point paths only.
  if (rows.when(effect.effectKind == EffectKind::multiPointPath))
    rows.choiceRun(effect.kindFlag13, 5125, 2);
  rows.choiceRun(effect.effectSetting2, 5130, 3);
  rows.choiceRun(effect.effectSetting4, 5140, 5);
  rows.value(5150, ValueType::Integer, effect.repeatCount);
  rows.value(5197, ValueType::Real, effect.duration);
  kindRows(effect, rows);
  cloneBlocksRows(effect, rows);
  // The clone settings take part only for the clone kind, while the clone blocks above depend on
  // piece settings alone.
  if (rows.when(effect.effectKind == EffectKind::clone)) cloneRows(effect, rows);
  rows.text(5998, effect.effectText1);
  rows.value(5999, ValueType::Integer, effect.active);
}

}  // namespace

void writeEffectRecord(const EffectRecord& effect, TaggedOutput& file) {
  TagWriter rows(file);
  effectRows(effect, rows);
}

EffectRecord* readEffectRecords(std::string_view file, Model& model, RandomSource& random) {
  UnclashedNames<EffectRecord> unclashedName(model.effects());
  // Only tags from 5000 to 5999 belong to effect records.
  return readTaggedRecords<EffectRecord>(
      file, {5000, 5999},
      [&](const std::string& name) {
        // A name already held by another effect is replaced through random by one that does not
        // clash, while startLoadedRecord receives the name stored in the file.
        return startLoadedRecord(model, model.createEffect(unclashedName(name, random)), name);
      },
      [](EffectRecord& effect, TagReader& rows) { effectRows(effect, rows); });
}

}  // namespace vimbel
