/*
 * Fills the dialog from the model. First the movie record gives the size, frame rate and
 * background. Then, for each screen, its scene, timing and link records are looked up by their
 * fixed names. Inside a screen the order matters: copyScene sets the total, the transition
 * duration and the text effect, and copyTiming then uses them to derive the cleared and hold
 * times. A missing record leaves its fields as they were.
 */
#include "editors/banner/BannerModelToDialog.h"

#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerTextEffects.h"
#include "editors/banner/BannerTransitions.h"

namespace vimbel {

namespace {

void copyMovie(Model& model, BannerDialog& dialog) {
  const MovieRecord* movie = model.findMovie(dialog.movieName);
  if (movie == nullptr) return;
  dialog.width = model.currentMovieWidth = movie->width;
  dialog.height = model.currentMovieHeight = movie->height;
  dialog.frameRate = movie->frameRate;
  dialog.background = {movie->backgroundRed, movie->backgroundGreen, movie->backgroundBlue};
}

void copyScene(const Model& model, BannerScreen& fields, int screen) {
  const SceneRecord* scene = model.findScene(bannerRecordName("Scene", screen));
  if (scene == nullptr) return;
  // The scene's duration excludes the transition, so the total adds it back; e.g. a 4 s duration
  // with a 1 s transition gives a total of 5.
  fields.total = scene->duration + scene->transitionTime;
  fields.transitionDuration = scene->transitionTime;
  fields.imageFile = scene->backgroundImageFile;
  fields.imageType = scene->backgroundImageType;
  fields.active = scene->active == 1;
  // A kind and direction that match no preset keep the screen's previous transition choice.
  fields.transition = bannerTransitionOfScene(*scene, fields.transition);
  // An index outside the list leaves the previous choice, so textEffect always names an entry of
  // bannerTextEffectNames.
  if (scene->textEffectIndex >= 0 &&
      scene->textEffectIndex < static_cast<int>(bannerTextEffectNames.size()))
    fields.textEffect = scene->textEffectIndex;
}

void copyTiming(const Model& model, BannerScreen& fields, int screen) {
  if (const ObjectRecord* object = model.findObject(bannerRecordName("Object", screen)))
    fields.text = object->looks[0].text;
  if (const EffectRecord* path = model.findEffect(bannerRecordName("Path", screen)))
    fields.effectDuration = path->points[0].time;
  if (const EventRecord* event = model.findEvent(bannerRecordName("Path Event", screen)))
    fields.wait = event->startTime;
  if (const EventRecord* event = model.findEvent(bannerRecordName("Hide Event", screen)))
    fields.cleared = fields.total - fields.transitionDuration - event->startTime;
  int pieces = 0;
  if (const EffectRecord* clone = model.findEffect(bannerRecordName("Clone", screen))) {
    fields.delay = clone->xBlock.p5;
    // Pieces are taken from the clone's stored count, not recounted from the text, and only for
    // effects that break text apart.
    if (breaksTextApart(fields.textEffect)) pieces = clone->cloneCount;
  }
  // Hold is the remainder, so a total read back stays as it was; e.g. total 8, transition 1,
  // effect 2, wait 0.5, cleared 1 and 10 pieces at 0.25 leave 8-1-2-0.5-1-2.5 = 1.
  fields.hold = fields.total - fields.transitionDuration - fields.effectDuration - fields.wait -
                fields.cleared - static_cast<float>(pieces) * fields.delay;
}

void copyLink(const Model& model, BannerScreen& fields, int screen) {
  if (const ObjectRecord* link = model.findObject(bannerRecordName("Link", screen))) {
    fields.link = link->active == 1;
    fields.url = link->buttonActions[0].url;
    fields.targetWindow = link->buttonActions[0].targetWindow;
  }
  // A separate link action, when present, overrides the URL and target taken from the link
  // object's first button action.
  if (const ActionRecord* action = model.findAction(bannerRecordName("Link Action", screen))) {
    fields.url = action->url;
    fields.targetWindow = action->targetWindow;
  }
}

}  // namespace

void bannerModelToDialog(Model& model, BannerDialog& dialog) {
  copyMovie(model, dialog);
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    BannerScreen& fields = dialog.screen(screen);
    copyScene(model, fields, screen);
    copyTiming(model, fields, screen);
    copyLink(model, fields, screen);
  }
}

}  // namespace vimbel
