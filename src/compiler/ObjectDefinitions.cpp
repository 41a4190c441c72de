#include "compiler/ObjectDefinitions.h"

#include "compiler/ImageSequencePlayer.h"
#include "compiler/objects/DefineObjects.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

constexpr int white = 255;

void whitenFill(ColourSet& colours) {
  colours.fillRed = colours.fillGreen = colours.fillBlue = white;
}

// A colour effect tints through the colour transform's multipliers, which
// only act on a white fill.
void prepareColourEffect(ObjectEntry& entry) {
  for (const EffectEntry* effect : entry.effects) {
    if (effect->effect->effectKind != EffectKind::colour) continue;
    ObjectRecord& object = *entry.object;
    entry.hasColourEffect = 1;
    whitenFill(object.looks[0].colours);
    for (int state = 1; state <= 3; ++state) {
      whitenFill(object.looks[state].labelColours);
      whitenFill(object.looks[state].faceColours);
    }
    return;
  }
}

// Only a clone effect that takes part splits the object; depths were set
// aside for any clone effect.
void prepareClones(const CompileContext& context, ObjectEntry& entry) {
  entry.hasClones = 0;
  for (const EffectEntry* effect : entry.effects) {
    if (effect->effect->effectKind != EffectKind::clone || !context.takesPart(effect->effect->active))
      continue;
    entry.hasClones = 1;
    entry.cloneFromSelf = effect->effect->cloneFromSelf;
  }
}

}  // namespace

void defineObjects(CompileContext& context) {
  for (ObjectEntry& entry : context.index.objects()) {
    prepareColourEffect(entry);
    prepareClones(context, entry);
    if (entry.object->objectKind() == ObjectKind::imageSequence) startImageSequence(entry);
    defineObjectCharacters(context, entry);
  }
}

}  // namespace vimbel
