/*
 * Builds the editor records of the three built-in movies in a Model. The two Animation movies come
 * from one shared AnimationSettings builder, and the Slide Show comes from filling the Banner
 * editor's dialog and converting it. The add helpers link records by name, movie to scene to
 * object to effect and event, and copy each parent's design size down, so a scene must be added
 * before its objects and an object before its effects. builtInMovieSources pairs each file name
 * with its builder.
 */
#include "BuiltInMovieModels.h"

#include <algorithm>
#include <string>

#include "editors/banner/BannerDialogToModel.h"
#include "editors/banner/BannerDocument.h"
#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerTextEffects.h"
#include "editors/banner/BannerTiming.h"
#include "model/Kinds.h"

namespace vimbel::test {

namespace {

struct Point {
  float x;
  float y;
};

MovieRecord& addMovie(Model& model, const std::string& name, int width, int height,
                      const std::string& fileName) {
  MovieRecord& movie = *model.createMovie(name);
  movie.width = movie.htmlWidth = width;
  movie.height = movie.htmlHeight = height;
  movie.frameRate = 10;
  movie.filePath = fileName;
  // The publish name is the file name up to its first dot, for example a-caveman.tv1 gives
  // a-caveman. A name with no dot is kept whole.
  movie.publishName = fileName.substr(0, fileName.find('.'));
  return movie;
}

SceneRecord& addScene(Model& model, const MovieRecord& movie, const std::string& name,
                      float duration) {
  SceneRecord& scene = *model.createScene(name);
  scene.movieName = movie.name;
  scene.duration = duration;
  scene.designWidth = movie.width;
  scene.designHeight = movie.height;
  return scene;
}

ObjectRecord& addObject(Model& model, const SceneRecord& scene, const std::string& name,
                        int kind) {
  ObjectRecord& object = *model.createObject(name);
  // The object takes the scene's movie and scene names and its design size.
  object.movieName = scene.movieName;
  object.sceneName = scene.name;
  object.objectKind() = kind;
  object.designWidth = scene.designWidth;
  object.designHeight = scene.designHeight;
  return object;
}

// The effect and its event, by default named base + " Event".
EffectRecord& addEffect(Model& model, const ObjectRecord& object, const std::string& base,
                        int kind, float duration, bool active,
                        const std::string& eventBase = "") {
  EffectRecord& effect = *model.createEffect(base);
  effect.movieName = object.movieName;
  effect.objectName = object.name;
  effect.sceneName = object.sceneName;
  effect.effectKind = kind;
  effect.duration = duration;
  effect.pattern = 1;
  effect.designWidth = object.designWidth;
  effect.designHeight = object.designHeight;
  effect.active = active ? 1 : 0;
  // Each effect gets exactly one event, named base + " Event" unless a name is given. The event is
  // linked back by the effect's name, and the effect's eventCount goes up by one.
  EventRecord& event = *model.createEvent(eventBase.empty() ? base + " Event" : eventBase);
  event.effectName = effect.name;
  event.movieName = effect.movieName;
  event.sceneName = effect.sceneName;
  ++effect.eventCount;
  return effect;
}

void setTrack(ValueTrack& track, float from, float to, float duration) {
  // The start value goes into both value0 and value1, the end value into value2, and the duration
  // into time3.
  track.value0 = from;
  track.value1 = from;
  track.value2 = to;
  track.time3 = duration;
}

// The points are written in order from index 0, and each one gets the whole duration as its time.
void setPath(EffectRecord& path, std::initializer_list<Point> points, float duration) {
  int i = 0;
  for (const Point& point : points) {
    path.points[i].x = point.x;
    path.points[i].y = point.y;
    path.points[i].time = duration;
    ++i;
  }
}

// The effects every editor movie keeps for its object, mostly switched off.
void addStandardEffects(Model& model, const ObjectRecord& object, const std::string& prefix,
                        float duration, bool fade) {
  EffectRecord& rotate =
      addEffect(model, object, prefix + "Rotate", EffectKind::rotate, duration, false);
  rotate.rotateAxis = 6;
  setTrack(rotate.tracks[trackRotateA], 0, 360, duration);
  setTrack(rotate.tracks[trackRotateB], 0, 360, duration);
  EffectRecord& scale =
      addEffect(model, object, prefix + "Scale", EffectKind::scale, duration, false);
  setTrack(scale.tracks[trackScaleX], 0, 100, duration);
  setTrack(scale.tracks[trackScaleY], 0, 100, duration);
  EffectRecord& opacity =
      addEffect(model, object, prefix + "Opacity", EffectKind::opacity, duration, fade);
  setTrack(opacity.tracks[trackOpacity], 0, 100, duration);
  EffectRecord& hide =
      addEffect(model, object, prefix + "Hide", EffectKind::hide, duration, false);
  hide.hideToSceneEnd = 1;
}

// The link button over the whole movie, switched off.
void addLink(Model& model, const SceneRecord& scene, const MovieRecord& movie,
             const std::string& prefix, float duration) {
  ObjectRecord& link = addObject(model, scene, prefix + "Link", ObjectKind::linkButton);
  link.active = 0;
  // The link covers the whole movie. Its width and height are written to the object and to its
  // second look alike.
  link.objectWidth() = link.looks[1].width = movie.width;
  link.objectHeight() = link.looks[1].height = movie.height;
  link.looks[0].fontSize = 20;
  link.looks[0].stateSetting = 1;
  for (int s = 1; s <= 3; ++s) link.looks[s].kind = ObjectKind::rectangle;
  link.looks[1].lookSetting5 = 1;
  // Both button actions point at the same address and window.
  for (int a = 0; a < 2; ++a) {
    link.buttonActions[a].kind = 6;
    link.buttonActions[a].url = "http://www.example.com/";
    link.buttonActions[a].targetWindow = "_blank";
  }
  EffectRecord& path =
      addEffect(model, link, prefix + "Link Path", EffectKind::stationaryPath, duration,
                true, prefix + "Link Event");
  // The stationary path holds the button at the movie's centre, (160, 120) for a 320 x 240 movie.
  setPath(path, {{movie.width / 2.0f, movie.height / 2.0f}}, duration);
}

struct AnimationSettings {
  const char* fileName;
  const char* pictureName;  // pictures pictureName1.jpg, pictureName2.jpg ...
  int pictureCount;
  float secondsPerPicture;
  int pathKind;
  std::initializer_list<Point> path;
  float duration;
  int red, green, blue;
  bool fade;
};

void buildAnimation(Model& model, const AnimationSettings& settings) {
  MovieRecord& movie = addMovie(model, "Animation Vimbel Movie", 320, 240, settings.fileName);
  movie.backgroundRed = settings.red;
  movie.backgroundGreen = settings.green;
  movie.backgroundBlue = settings.blue;
  movie.htmlBackgroundHex = "FFFFFF";
  SceneRecord& scene = addScene(model, movie, "Animation Vimbel Scene 1", settings.duration);
  scene.backgroundRed = settings.red;
  scene.backgroundGreen = settings.green;
  scene.backgroundBlue = settings.blue;
  ObjectRecord& object =
      addObject(model, scene, "Animation Vimbel Object", ObjectKind::imageSequence);
  object.imageType = 1;
  object.imageCount = settings.pictureCount;
  // The pictures are named in the built-in picture folder, for example caveman1.jpg to
  // caveman4.jpg, each shown for secondsPerPicture.
  for (int i = 0; i < settings.pictureCount; ++i) {
    object.imageFiles[i] = std::string(builtInPictureFolder) + settings.pictureName +
                           std::to_string(i + 1) + ".jpg";
    object.imageTimes[i] = settings.secondsPerPicture;
  }
  object.loopCount = 1;
  object.looks[0].colours.outlineOpacity = 0;
  EffectRecord& path = addEffect(model, object, "Animation Vimbel Path", settings.pathKind,
                                 settings.duration, true);
  setPath(path, settings.path, settings.duration);
  addStandardEffects(model, object, "Animation Vimbel ", settings.duration, settings.fade);
  addLink(model, scene, movie, "Animation Vimbel ", settings.duration);
  // Timed as the Animation editor times its effects, so that it reads the
  // movie back as it plays: the effects run for the scene less its last
  // frame, and the Hide starts at the scene's end (nothing cleared).
  const float span = settings.duration - 1.0f / static_cast<float>(movie.frameRate);
  path.duration = span;
  // Points whose time is above zero take the shortened span, and points at zero stay at zero.
  for (PathPoint& point : path.points) point.time = point.time > 0 ? span : 0.0f;
  for (const char* name : {"Animation Vimbel Rotate", "Animation Vimbel Scale",
                           "Animation Vimbel Opacity"}) {
    for (ValueTrack& track : model.findEffect(name)->tracks) track.time3 = track.time3 > 0 ? span : 0.0f;
  }
  // Hide alone is not shortened: its event starts at the scene's full length.
  model.findEvent("Animation Vimbel Hide Event")->startTime = settings.duration;
}

void buildCaveman(Model& model) {
  // Four pictures at 0.2 seconds each along a straight path from (50, 140) to (270, 140) over 5
  // seconds, on a sand-coloured background, with no fade.
  buildAnimation(model, {"a-caveman.tv1", "caveman", 4, 0.2f, EffectKind::straightPath,
                         {{50, 140}, {270, 140}, {270, 140}}, 5.0f, 250, 230, 190, false});
}

void buildWakeboard(Model& model) {
  // A curved path through (40, 170), (280, 170) and (160, 40) over 4 seconds, with the Opacity
  // effect switched on.
  buildAnimation(model, {"a-wakebrd.tv1", "wakebrd", 4, 0.2f, EffectKind::curvedPath,
                         {{40, 170}, {280, 170}, {160, 40}}, 4.0f, 40, 110, 170, true});
}

// The Slide Show is made as a user makes a banner: through the Banner
// editor's fields, so that the editor shows it as it plays. Its pictures
// (MakeBuiltInMovies) keep white titles readable on every frame; the deep
// blue movie background is the colour of the curtains.
void buildSlides(Model& model) {
  BannerDialog dialog;
  startBannerEditor(model, dialog);
  dialog.background = {16, 24, 48};
  struct Screen {
    const char* text;
    int textEffect;  // index into bannerTextEffectNames
    int transition;  // index into bannerTransitionNames
    float hold;
  };
  const Screen screens[] = {{"Tavro Vimbel", 4, 0, 1.0f},
                            {"Five screens", 3, 6, 1.5f},
                            {"Pictures behind", 12, 3, 1.5f},
                            {"Text in front", 14, 5, 1.5f},
                            {"Your banner here", 11, 2, 2.0f}};
  // Screens are numbered from 1 up to bannerScreenCount, so the array must hold that many entries.
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    const Screen& settings = screens[screen - 1];
    BannerScreen& fields = dialog.screen(screen);
    fields.active = true;
    fields.text = settings.text;
    // After the text effect is chosen and its fields are filled, its duration is capped at 1.5
    // seconds and its delay at 0.12 seconds.
    chooseBannerTextEffect(model, dialog, screen, settings.textEffect);
    fields.effectDuration = std::min(fields.effectDuration, 1.5f);
    fields.delay = std::min(fields.delay, 0.12f);
    fields.hold = settings.hold;
    fields.transition = settings.transition;
    // Transition 0 gets no duration, and every other transition lasts 0.6 seconds.
    fields.transitionDuration = settings.transition == 0 ? 0.0f : 0.6f;
    fields.imageFile = std::string(builtInPictureFolder) + "slide" + std::to_string(screen) + ".jpg";
    fields.imageType = 1;
    // The font size and bold are set directly on the model's object record for the screen, not
    // through the dialog.
    ObjectLook& look = model.findObject(bannerRecordName("Object", screen))->looks[0];
    look.fontSize = 24;
    look.bold = 1;
  }
  // The screen totals are updated from the fields just set, and then the dialog is written into
  // the model.
  updateScreenTotals(model, dialog);
  bannerDialogToModel(model, dialog);
  MovieRecord& movie = *model.findMovie(bannerMovieName);
  // The file and publish names are set on the movie record once the conversion has created it.
  movie.filePath = "b-slides.tv2";
  movie.publishName = "b-slides";
}

}  // namespace

const std::vector<BuiltInMovie>& builtInMovieSources() {
  // The list is built once, on the first call, and every call returns the same vector.
  static const std::vector<BuiltInMovie> sources = {
      {"a-caveman.tv1", buildCaveman}, {"a-wakebrd.tv1", buildWakeboard}, {"b-slides.tv2", buildSlides}};
  return sources;
}

}  // namespace vimbel::test
