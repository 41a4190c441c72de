/*
 * Builds a link button. setFontScales first fills the entry's stateTextScale, one scale per state,
 * which labelRecord may later overwrite with a measured scale. Next, the click sound is read and
 * added, the records for the up, down and over states are built, and a condition is added for each
 * enabled action slot. The sound tag is added before the button tag, and the button-sound tag
 * comes after it and uses the button's id.
 */
#include "compiler/links/LinkButton.h"

#include "compiler/Truncate.h"
#include "compiler/images/ImageObjects.h"
#include "compiler/links/ActionEncoding.h"
#include "compiler/text/TextObjectRequest.h"
#include "compiler/text/TextShapeBuilder.h"
#include "model/Kinds.h"
#include "readers/WavReader.h"
#include "swf/SwfButton.h"
#include "swf/SwfButtonSound.h"
#include "swf/SwfSound.h"

namespace vimbel {

namespace {

constexpr int adpcmBits = 2;
constexpr float screenPixelsPerInch = 96.0f;
constexpr int labelKind = ObjectKind::text;

struct Slot {
  std::size_t action;
  SwfButtonTransition transition;
};
// In the order their conditions are written: released, pressed, over.
constexpr Slot slots[] = {{2, SwfButtonTransition::OverDownToOverUp},
                           {1, SwfButtonTransition::OverUpToOverDown},
                           {3, SwfButtonTransition::IdleToOverUp}};

// For example, point size 12 gives 96×12/58968 ≈ 0.0195.
float fontScale(int pointSize) { return screenPixelsPerInch * static_cast<float>(pointSize) / 58968.0f; }

void setFontScales(ObjectEntry& entry) {
  const ObjectRecord& object = *entry.object;
  entry.textScale = fontScale(object.looks[0].fontSize);
  // Entry i of stateTextScale belongs to looks[i+1], because look 0 is the object's own look. A
  // state that is not a non-empty label gets 1.
  for (std::size_t state = 0; state < entry.stateTextScale.size(); ++state) {
    const ObjectLook& look = object.looks[state + 1];
    entry.stateTextScale[state] =
        look.kind == labelKind && !look.text.empty() ? fontScale(look.fontSize) : 1.0f;
  }
}

struct StateSize {
  int width;
  int height;
};

// For the linkButton kind, each state is sized as a percentage of the object: an object 200 wide
// with lineCount 50 gives a state 100 wide.
StateSize stateSize(const ObjectRecord& object, const ObjectLook& look) {
  if (object.objectKind() != ObjectKind::linkButton) return {look.width, look.height};
  // Kind 0 keeps each state's size in percent of the object's.
  return {truncToInt(object.objectWidth() * static_cast<double>(look.lineCount) / 100),
          truncToInt(object.objectHeight() * static_cast<double>(look.lineCount) / 100)};
}

// Which states a state's figure shows in.
struct StateFlags {
  bool hitTest, down, over, up;
};

StateFlags flagsOf(const ObjectRecord& object, int state) {
  switch (state) {
    // The up state is also the hit area, and it stands in for the down or over state whenever that
    // state is disabled.
    case 1: return {true, object.downEnabled() == 0, object.overEnabled() == 0, true};
    case 2: return {false, true, false, false};
    default: return {false, false, true, false};
  }
}

// The up state is always drawn; down and over are drawn only when they are enabled.
bool stateDrawn(const ObjectRecord& object, int state) {
  return state == 1 || (state == 2 && object.downEnabled() != 0) ||
         (state == 3 && object.overEnabled() != 0);
}

// A state of kind 12 is a text label: its text in its label colours, drawn at
// the size of its point size.
SwfButtonRecord labelRecord(CompileContext& context, ObjectEntry& entry, int state) {
  const ObjectLook& look = entry.object->looks[static_cast<std::size_t>(state)];
  const TextShapeRequest request = textLookRequest(look, look.labelColours, *context.movie);
  TextMetrics metrics;
  const SwfShape* shape = buildTextShape(request, metrics, context.swf, context.fonts, context.ui);
  SwfButtonRecord record;
  if (shape == nullptr) return record;
  // A measured scale of 0 or less keeps the scale from setFontScales. Either way the scale used is
  // stored back into the entry.
  const float scale = metrics.scale > 0 ? static_cast<float>(metrics.scale)
                                        : entry.stateTextScale[static_cast<std::size_t>(state) - 1];
  entry.stateTextScale[static_cast<std::size_t>(state) - 1] = scale;
  // This is a 16.16 fixed-point value: a scale of 0.5 becomes 32768.
  const std::int32_t fixed = truncToInt(scale * 65536.0);
  record.characterId = shape->characterId();
  // Labels use even layers (2, 4, 6) and figures use odd ones (1, 3, 5), so no two records of one
  // state share a layer.
  record.layer = static_cast<std::uint16_t>(2 * state);
  record.matrix = SwfMatrix(true, fixed, fixed, true, 0, 0, 0, 0);
  return record;
}

SwfButtonRecord figureRecord(CompileContext& context, ObjectRecord& object, int state) {
  const ObjectLook& look = object.looks[static_cast<std::size_t>(state)];
  const StateSize size = stateSize(object, look);
  SwfButtonRecord record;
  record.characterId = static_cast<std::uint16_t>(
      defineLookShape(context, object, look, look.faceColours, size.width, size.height, state - 1));
  record.layer = static_cast<std::uint16_t>(2 * state - 1);
  return record;
}

void addStateRecords(CompileContext& context, ObjectEntry& entry, SwfButton& button) {
  ObjectRecord& object = *entry.object;
  for (int state = 1; state <= 3; ++state) {
    if (!stateDrawn(object, state)) continue;
    const ObjectLook& look = object.looks[static_cast<std::size_t>(state)];
    const bool label = look.kind == labelKind;
    // An empty label, or a record whose shape was not built (id 0), adds nothing, so a state can
    // end up with no record at all.
    if (label && look.text.empty()) continue;
    SwfButtonRecord record =
        label ? labelRecord(context, entry, state) : figureRecord(context, object, state);
    if (record.characterId == 0) continue;
    const StateFlags flags = flagsOf(object, state);
    record.hitTest = flags.hitTest;
    record.down = flags.down;
    record.over = flags.over;
    record.up = flags.up;
    button.addButtonRecord(record);
  }
}

// Slot index a reads action a and block a, for example slot 2 reads buttonActions[2] and
// buttonBlocks[2]. Any non-zero setting1 counts as play.
ActionValues slotValues(const ObjectRecord& object, std::size_t index) {
  const ButtonAction& action = object.buttonActions[index];
  return {action.kind,  object.buttonBlocks[index].text1, action.url, action.targetWindow,
          action.value1, action.value2, action.setting1 != 0};
}

void addConditions(CompileContext& context, const ObjectRecord& object, SwfButton& button) {
  bool any = false;
  for (const Slot& slot : slots) {
    // A disabled slot writes no condition.
    if (object.actionEnabled[slot.action] == 0) continue;
    any = true;
    SwfButtonCondition condition;
    condition.addTransition(slot.transition);
    const auto planned =
        planActions(slotValues(object, slot.action), context.frameRate(), sceneStartsOf(context));
    for (SwfAction& action : toSwfActions(planned)) condition.addAction(std::move(action));
    button.addCondition(std::move(condition));
  }
  // When no slot is enabled, one released condition with no actions is still written, so the
  // button always has at least one condition.
  if (!any) {
    SwfButtonCondition released;
    released.addTransition(slots[0].transition);
    button.addCondition(std::move(released));
  }
}

// The click sound, when the installation has a readable one; its id or 0.
int addClickSound(CompileContext& context) {
  // The sound is read from a fixed file name in the bin folder of the installation directory.
  auto sound =
      readWavFile(context.swf.characterIds(), context.settings.installDirectory / "bin" / "tavro.wav", adpcmBits);
  // Gives 0 when the reader returns no result or an empty one.
  if (!sound || !*sound) return 0;
  const int id = (*sound)->characterId();
  context.addTag(std::move(*sound));
  return id;
}

}  // namespace

bool isButtonKind(int kind) {
  return kind == ObjectKind::linkButton || kind == ObjectKind::button14 ||
         kind == ObjectKind::button15;
}

void defineButton(CompileContext& context, ObjectEntry& entry) {
  setFontScales(entry);
  auto button = std::make_unique<SwfButton>(context.swf.characterIds().take(), false);
  const auto buttonId = button->characterId();
  // The id is recorded before the state records are built.
  entry.buttonCharacterId = buttonId;
  const auto soundId = static_cast<std::uint16_t>(addClickSound(context));
  SwfSoundInfo playOnce;
  playOnce.syncNoMultiple = true;
  addStateRecords(context, entry, *button);
  addConditions(context, *entry.object, *button);
  context.addTag(std::move(button));
  // The same sound id and play-once setting are passed for all four sound slots. When no sound was
  // read, that id is 0.
  context.addTag(std::make_unique<SwfButtonSound>(buttonId, soundId, playOnce, soundId, playOnce,
                                                  soundId, playOnce, soundId, playOnce));
}

}  // namespace vimbel
