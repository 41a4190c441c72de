/*
 * Builds the default Banner movie: a movie record, then for each screen a scene, a text object
 * with six text effects, and a link button with its action and path. ScreenBuild carries the
 * model, screen number and size through every helper. Its name() gives each record the name
 * bannerRecordName(role, screen), and later code finds the records by those names, so these role
 * strings must match the lookups. Within a screen the scene comes first because objects and
 * effects point at it, and the text comes before its effects because they are found and sized from
 * it.
 */
#include "editors/banner/BannerDefaultMovie.h"

#include "editors/EditorRecords.h"
#include "editors/banner/BannerRecordNames.h"
#include "model/Kinds.h"

namespace vimbel {

namespace {

constexpr int defaultWidth = 468;
constexpr int defaultHeight = 60;
// Every scene, effect, path point and screen total made here lasts this long, in seconds.
constexpr float screenDuration = 1.0f;
// Its 15 characters become the clone count in addTextEffects.
constexpr const char* defaultText = "Enter text here";

struct ScreenBuild {
  Model& model;
  int screen;
  int width;
  int height;

  std::string name(std::string_view role) const { return bannerRecordName(role, screen); }
};

SceneRecord& addScene(const ScreenBuild& build) {
  SceneRecord& scene = *build.model.createScene(build.name("Scene"));
  scene.movieName = bannerMovieName;
  scene.opacity = 100;
  scene.duration = screenDuration;
  scene.designWidth = build.width;
  scene.designHeight = build.height;
  scene.pieceCount() = 4;
  scene.pieceColumns() = 4;
  scene.transitionDirection = 2;
  return scene;
}

ObjectRecord& addObject(const ScreenBuild& build, SceneRecord& scene, std::string_view role,
                        int kind) {
  ObjectRecord& object = *build.model.createObject(build.name(role));
  object.objectKind() = kind;
  object.movieName = bannerMovieName;
  object.sceneName = scene.name;
  object.scene = &scene;
  object.designWidth = build.width;
  object.designHeight = build.height;
  return object;
}

// Only look 0 is filled. The object is not returned, so addScreen looks it up again by the name
// "Object".
void addText(const ScreenBuild& build, SceneRecord& scene) {
  ObjectLook& look = addObject(build, scene, "Object", ObjectKind::text).looks[0];
  look.colours.fillRed = look.colours.fillGreen = look.colours.fillBlue = 255;
  look.text = defaultText;
  look.fontName = "Times";
  look.fontSize = 32;
  look.horizontalAlign = 1;
  look.verticalAlign = 1;
  look.lineCount = 1;
}

// An effect on the object and its event, which starts it at the scene's start.
EffectRecord& addEffect(const ScreenBuild& build, const ObjectRecord& object,
                        std::string_view role, std::string_view eventRole, int kind) {
  EffectRecord& effect = *build.model.createEffect(build.name(role));
  effect.effectKind = kind;
  effect.duration = screenDuration;
  effect.repeatCount = 1;
  effect.pattern = 1;
  effect.designWidth = build.width;
  effect.designHeight = build.height;
  effect.movieName = object.movieName;
  effect.objectName = object.name;
  effect.sceneName = object.sceneName;
  effect.scene = object.scene;
  // Each effect gets its own event, so its start time can be changed apart from the others, as
  // copyPathAndHide does for the Path and Hide events.
  addEffectEvent(build.model, effect, build.name(eventRole));
  return effect;
}

// Names the event after the effect: "Path" gives "Path Event", the name copyPathAndHide later
// looks up.
EffectRecord& addEffect(const ScreenBuild& build, const ObjectRecord& object,
                        const std::string& role, int kind) {
  return addEffect(build, object, role, role + " Event", kind);
}

// Sets only the track's end value and the time it is reached, one screen duration; the other track
// fields keep their created values.
void rampTrack(ValueTrack& track, float to) {
  track.value2 = to;
  track.time3 = screenDuration;
}

void addTextEffects(const ScreenBuild& build, const ObjectRecord& object) {
  EffectRecord& rotate = addEffect(build, object, "Rotate", EffectKind::rotate);
  rampTrack(rotate.tracks[trackRotateA], 360);
  rampTrack(rotate.tracks[trackRotateB], 360);
  rotate.rotateAxis = 6;
  rotate.effectSetting3 = 0;
  // All six text effects start inactive; copyPathAndHide later turns Path on, and turns Hide on
  // when the screen has a cleared time.
  rotate.active = 0;
  EffectRecord& scale = addEffect(build, object, "Scale", EffectKind::scale);
  rampTrack(scale.tracks[trackScaleX], 100);
  rampTrack(scale.tracks[trackScaleY], 100);
  scale.active = 0;
  EffectRecord& opacity = addEffect(build, object, "Opacity", EffectKind::opacity);
  rampTrack(opacity.tracks[trackOpacity], 100);
  opacity.active = 0;
  EffectRecord& hide = addEffect(build, object, "Hide", EffectKind::hide);
  hide.hideToSceneEnd = 1;
  hide.active = 0;
  EffectRecord& path = addEffect(build, object, "Path", EffectKind::stationaryPath);
  // The sizes are halved as integers before the cast: 468 by 60 gives (234, 30), so the second and
  // third points fall at (254, 50) and (254, 30).
  const float x = static_cast<float>(build.width / 2);
  const float y = static_cast<float>(build.height / 2);
  path.points[0] = {x, y, 0, screenDuration, 0};
  path.points[1] = {x + 20, y + 20, 0, screenDuration, 0};
  path.points[2] = {x + 20, y, 0, screenDuration, 0};
  EffectRecord& clone = addEffect(build, object, "Clone", EffectKind::clone);
  const int letters = static_cast<int>(object.looks[0].text.size());
  constexpr float delay = 0.25f;
  clone.cloneCount = letters;
  clone.cloneSetting1 = 1;
  clone.piecePath = 1;
  for (CloneBlock* block : {&clone.opacityBlock, &clone.xBlock, &clone.yBlock,
                            &clone.scaleXBlock, &clone.scaleYBlock, &clone.rotateBlock})
    *block = CloneBlock{0, 0, 100, 0, 0, delay, 100};
  clone.pathDuration = clone.scaleDuration = clone.rotateDuration = clone.opacityDuration =
      screenDuration;
  // Each span covers the last clone's start plus a full run: 15 letters at 0.25 s plus 1 s gives
  // 4.75 s.
  clone.pathSpan = clone.scaleSpan = clone.rotateSpan = clone.opacitySpan =
      static_cast<float>(letters) * delay + screenDuration;
  clone.active = 0;
}

// The link button over the whole movie, off until the user ticks "Link".
void addLink(const ScreenBuild& build, SceneRecord& scene) {
  ObjectRecord& link = addObject(build, scene, "Link", ObjectKind::linkButton);
  link.active = 0;
  link.objectWidth() = link.looks[1].width = build.width;
  link.objectHeight() = link.looks[1].height = build.height;
  link.looks[0].fontSize = 20;
  link.looks[0].stateSetting = 1;
  for (int state = 1; state <= 3; ++state) link.looks[state].kind = ObjectKind::rectangle;
  link.looks[1].lookSetting5 = 1;
  ActionRecord& action = *build.model.createAction(build.name("Link Action"));
  action.actionKind = 6;
  action.url = defaultBannerLinkUrl;
  action.targetWindow = "_blank";
  action.movieName = bannerMovieName;
  // Both button action slots copy the action record's address and window; copyLink later rewrites
  // all three together, which keeps them in step.
  for (int slot = 0; slot < 2; ++slot) {
    link.buttonActions[slot].kind = 6;
    link.buttonActions[slot].url = action.url;
    link.buttonActions[slot].targetWindow = action.targetWindow;
    link.actionEnabled[slot] = 1;
  }
  EffectRecord& path = addEffect(build, link, "Link Path", "Link Event", EffectKind::stationaryPath);
  // This path halves the sizes as floats, unlike the text path; for the default even size both
  // give (234, 30).
  path.points[0] = {build.width / 2.0f, build.height / 2.0f, 0, screenDuration, 0};
}

void addScreen(const ScreenBuild& build) {
  SceneRecord& scene = addScene(build);
  addText(build, scene);
  addTextEffects(build, *build.model.findObject(build.name("Object")));
  addLink(build, scene);
}

}  // namespace

void buildDefaultBannerMovie(Model& model, BannerDialog& dialog) {
  // An existing Banner movie leaves both the model and the dialog untouched.
  if (model.findMovie(bannerMovieName) != nullptr) return;
  const MovieRecord& movie = createEditorMovie(model, bannerMovieName, defaultWidth, defaultHeight, 10);
  dialog.movieName = movie.name;
  dialog.width = defaultWidth;
  dialog.height = defaultHeight;
  dialog.previousSize = {defaultWidth, defaultHeight};
  dialog.frameRate = 10;
  dialog.background = {};
  dialog.screenColour = {};
  // Screens are numbered from 1, matching bannerRecordName and dialog.screen. Each dialog screen's
  // total and effect duration start at one second, matching the records.
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    addScreen({model, screen, defaultWidth, defaultHeight});
    dialog.screen(screen).total = screenDuration;
    dialog.screen(screen).effectDuration = screenDuration;
  }
}

}  // namespace vimbel
