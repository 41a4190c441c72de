/*
 * Builds the fixed set of records an Animation movie consists of, with a default size of 320×240,
 * 10 frames per second and 2-second durations. createAnimationRecords makes the movie and its
 * scene first. It then uses an Owner to tie the sequence object and the link button to them. Each
 * effect copies its movie, object and scene names from its object and gets a start event through
 * addStartEvent. buildDefaultAnimationMovie also resets the dialog to matching defaults, while
 * restoreAnimationMovie only recreates the records. Both do nothing when the movie record already
 * exists.
 */
#include "editors/animation/AnimationRecords.h"

#include "editors/EditorRecords.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

constexpr int defaultWidth = 320;
constexpr int defaultHeight = 240;
constexpr int defaultFrameRate = 10;
constexpr float defaultDuration = 2.0f;

// The scene is non-const because addObject stores its address in each object's scene field.
struct Owner {
  const MovieRecord& movie;
  SceneRecord& scene;
};

ObjectRecord& addObject(Model& model, const Owner& owner, const char* name, int kind) {
  ObjectRecord& object = *model.createObject(name);
  object.objectKind() = kind;
  object.movieName = owner.movie.name;
  object.sceneName = owner.scene.name;
  object.scene = &owner.scene;
  // Objects start active; addLink switches the link off afterwards.
  object.active = 1;
  object.designWidth = defaultWidth;
  object.designHeight = defaultHeight;
  return object;
}

// An effect on `object` with its timed event starting at 0.
EffectRecord& addEffect(Model& model, const ObjectRecord& object, const char* name,
                        const char* eventName, int kind, bool active) {
  EffectRecord& effect = *model.createEffect(name);
  effect.effectKind = kind;
  effect.duration = defaultDuration;
  effect.repeatCount = 1;
  effect.pattern = 1;
  effect.designWidth = defaultWidth;
  effect.designHeight = defaultHeight;
  effect.movieName = object.movieName;
  effect.objectName = object.name;
  effect.sceneName = object.sceneName;
  effect.scene = object.scene;
  effect.active = active ? 1 : 0;
  addStartEvent(model, effect, eventName);
  return effect;
}

// Resets the track to its defaults, then ramps to `to` over the default 2 s; value1 keeps its
// ValueTrack default.
void setRamp(ValueTrack& track, float to) {
  track = ValueTrack{};
  track.value2 = to;
  track.time3 = defaultDuration;
}

void setPoint(PathPoint& point, float x, float y) {
  point.x = x;
  point.y = y;
  point.time = defaultDuration;
  point.accel = 0.0f;
}

ObjectRecord& addSequence(Model& model, const Owner& owner) {
  ObjectRecord& object = addObject(model, owner, AnimationName::object, ObjectKind::imageSequence);
  // readImages treats any nonzero sequenceSource as the group method.
  object.sequenceSource = selectOneByOne;
  object.imageCount = 0;
  // Every box gets a 1 s time, matching the secondsPerImage that resetDialogToDefaults sets.
  for (int i = 0; i < animationImageBoxes; ++i) object.imageTimes[i] = 1.0f;
  object.loopCount = 1;
  // writeImages sets bounceLoops to 0 at the first copy of the fields.
  object.bounceLoops = 1;
  object.playBackward = 0;
  object.loopsLimited = 0;
  object.imageType = 1;
  object.looks[0].colours.outlineOpacity = 0;
  object.looks[0].colours.outlineWidth = 0;
  return object;
}

void addSequenceEffects(Model& model, const ObjectRecord& object) {
  EffectRecord& path = addEffect(model, object, AnimationName::path, AnimationName::pathEvent,
                                 EffectKind::stationaryPath, true);
  // The integer division runs before the conversion, which gives a centre of (160, 120).
  const float x = static_cast<float>(defaultWidth / 2);
  const float y = static_cast<float>(defaultHeight / 2);
  setPoint(path.points[0], x, y);
  // The other two points sit 20 pixels right of the centre: (180, 140) and (180, 120).
  setPoint(path.points[1], x + 20, y + 20);
  setPoint(path.points[2], x + 20, y);

  EffectRecord& rotate = addEffect(model, object, AnimationName::rotate,
                                   AnimationName::rotateEvent, EffectKind::rotate, false);
  // A 360-degree ramp is one revolution, matching the dialog's default of 1.
  setRamp(rotate.tracks[trackRotateA], 360.0f);
  setRamp(rotate.tracks[trackRotateB], 360.0f);
  // 6 is the code that rotateAxisCode gives for any axis other than X or Y; it reads back as Z.
  rotate.rotateAxis = 6;
  rotate.effectSetting3 = 0;

  EffectRecord& scale = addEffect(model, object, AnimationName::scale, AnimationName::scaleEvent,
                                  EffectKind::scale, false);
  setRamp(scale.tracks[trackScaleX], 100.0f);
  setRamp(scale.tracks[trackScaleY], 100.0f);

  EffectRecord& opacity = addEffect(model, object, AnimationName::opacity,
                                    AnimationName::opacityEvent, EffectKind::opacity, false);
  setRamp(opacity.tracks[trackOpacity], 100.0f);

  EffectRecord& hide = addEffect(model, object, AnimationName::hide, AnimationName::hideEvent,
                                 EffectKind::hide, false);
  hide.hideToSceneEnd = 1;
}

// The link button covers the movie; it starts switched off, as the Link tab shows it.
void addLink(Model& model, const Owner& owner, const AnimationDialog& dialog) {
  ObjectRecord& link = addObject(model, owner, AnimationName::link, ObjectKind::linkButton);
  link.active = 0;
  // States 1 to 3 become rectangles without text, and only state 1 has lookSetting5 set.
  for (int state = 1; state <= 3; ++state) {
    link.looks[state].kind = ObjectKind::rectangle;
    link.looks[state].text.clear();
    link.looks[state].lookSetting5 = state == 1 ? 1 : 0;
  }
  link.looks[0].text.clear();
  link.looks[0].fontSize = 20;
  link.looks[0].stateSetting = 1;
  // This default size is replaced by the movie size when writeLink runs.
  link.objectWidth() = link.looks[1].width = defaultWidth;
  link.objectHeight() = link.looks[1].height = defaultHeight;
  link.looks[1].faceColours = ColourSet{0, 0, 0, 0, 0, 0, 0, 0, 0};
  link.looks[1].lineCount = 100;
  link.looks[1].gradientMode = 1;
  for (ButtonBlock& block : link.buttonBlocks) block.text1.clear();
  for (int a = 0; a < 2; ++a) {
    // Both button actions use kind 6, the same value as the link action record below.
    link.buttonActions[a].kind = 6;
    link.buttonActions[a].url = dialog.url;
    link.buttonActions[a].targetWindow = dialog.targetWindow;
    link.actionEnabled[a] = 1;  // the Link Action
  }

  ActionRecord& action = *model.createAction(AnimationName::linkAction);
  action.actionKind = 6;
  action.delay = 0.0f;
  action.url = dialog.url;
  action.targetWindow = dialog.targetWindow;
  action.movieName = owner.movie.name;

  EffectRecord& path = addEffect(model, link, AnimationName::linkPath, AnimationName::linkEvent,
                                 EffectKind::stationaryPath, true);
  // The link path is centred on the default movie, like the sequence path.
  setPoint(path.points[0], static_cast<float>(defaultWidth / 2), static_cast<float>(defaultHeight / 2));
}

// Fields not set here keep their previous values. These include the selection method, the link
// switch, wait, hold, cleared and loops.
void resetDialogToDefaults(AnimationDialog& dialog) {
  dialog.width = defaultWidth;
  dialog.height = defaultHeight;
  dialog.previousSize = {defaultWidth, defaultHeight};
  dialog.frameRate = defaultFrameRate;
  dialog.background = RgbColour{};
  dialog.imageFiles = {};
  dialog.firstFile.clear();
  dialog.lastFile.clear();
  dialog.imagesFound = 0;
  dialog.secondsPerImage = 1.0f;
  dialog.effect = defaultDuration;
  dialog.pathType = PathKind::stationary;
  dialog.pathPattern = patternForward;
  dialog.pathOn = true;
  dialog.revolutions = 1;
  dialog.scaleStartX = dialog.scaleStartY = 0;
  dialog.scaleEndX = dialog.scaleEndY = 100.0f;
  dialog.scalePattern = patternForward;
  dialog.scaleOn = false;
  dialog.opacityStart = 0;
  dialog.opacityEnd = 100;
  dialog.opacityPattern = patternForward;
  dialog.url = defaultLinkUrl;
  dialog.targetWindow = "_blank";
}

void createAnimationRecords(Model& model, const AnimationDialog& dialog) {
  // The movie comes first because the scene and the Owner take its name.
  const MovieRecord& movie = createEditorMovie(model, AnimationName::movie, defaultWidth, defaultHeight, defaultFrameRate);

  SceneRecord& scene = *model.createScene(AnimationName::scene);
  scene.backgroundRed = scene.backgroundGreen = scene.backgroundBlue = 0;
  scene.opacity = 100;  // the field is a percentage: fully opaque
  scene.duration = defaultDuration;
  scene.backgroundKind = 0;
  scene.active = 1;
  scene.isAttached = 0;
  scene.movieName = movie.name;
  scene.designWidth = defaultWidth;
  scene.designHeight = defaultHeight;

  const Owner owner{movie, scene};
  const ObjectRecord& object = addSequence(model, owner);
  addSequenceEffects(model, object);
  // The link copies the dialog's current URL and target window, so a restored movie keeps the link
  // the user has entered.
  addLink(model, owner, dialog);
}

}  // namespace

void buildDefaultAnimationMovie(Model& model, AnimationDialog& dialog) {
  // When the movie already exists, the dialog is not reset either.
  if (model.findMovie(AnimationName::movie) != nullptr) return;
  resetDialogToDefaults(dialog);
  createAnimationRecords(model, dialog);
}

void restoreAnimationMovie(Model& model, const AnimationDialog& dialog) {
  // Leaves the dialog untouched, so the next animationDialogToModel writes the user's fields over
  // these defaults.
  if (model.findMovie(AnimationName::movie) == nullptr) createAnimationRecords(model, dialog);
}

}  // namespace vimbel
