/*
 * Copies the Banner dialog into the records that buildDefaultBannerMovie created, finding each by
 * bannerRecordName(role, screen). It copies the movie first, then for every screen its scene and
 * transition, text object and text effect, path and hide timing, and link records. A record that
 * is not found is skipped, never created, but the transition and text effect are applied for every
 * screen regardless. Times are in seconds and derived from the dialog's screen fields.
 */
#include "editors/banner/BannerDialogToModel.h"

#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerTextEffects.h"
#include "editors/banner/BannerTiming.h"
#include "editors/banner/BannerTransitions.h"
#include "model/Names.h"

namespace vimbel {

namespace {

template <class RecordType>
void setDesignSize(RecordType& record, const BannerDialog& dialog) {
  record.designWidth = dialog.width;
  record.designHeight = dialog.height;
}

void copyMovie(Model& model, const BannerDialog& dialog) {
  model.currentMovieWidth = dialog.width;
  model.currentMovieHeight = dialog.height;
  MovieRecord* movie = model.findMovie(dialog.movieName);
  if (movie == nullptr) return;
  movie->width = movie->htmlWidth = dialog.width;
  movie->height = movie->htmlHeight = dialog.height;
  movie->frameRate = dialog.frameRate;
  movie->backgroundRed = dialog.background.red;
  movie->backgroundGreen = dialog.background.green;
  movie->backgroundBlue = dialog.background.blue;
}

void copyScene(Model& model, const BannerDialog& dialog, int screen) {
  const BannerScreen& fields = dialog.screen(screen);
  if (SceneRecord* scene = model.findScene(bannerRecordName("Scene", screen))) {
    // Trailing blanks are dropped first, so a name of only blanks counts as no picture and gives
    // background kind 0.
    const std::string imageFile = withoutTrailingBlanks(fields.imageFile);
    scene->backgroundKind = imageFile.empty() ? 0 : 1;
    // The scene's own time excludes the transition into it: a 5 s total with a 1 s transition
    // leaves 4 s.
    scene->duration = fields.total - fields.transitionDuration;
    scene->transitionTime = fields.transitionDuration;
    scene->backgroundImageFile = imageFile;
    scene->backgroundImageType = fields.imageType;
    setDesignSize(*scene, dialog);
    scene->active = fields.active ? 1 : 0;
    scene->textEffectIndex = fields.textEffect;
  }
  // This sits outside the scene check, so the transition is applied even when the scene record is
  // missing.
  applyBannerTransition(model, screen, fields.transition, fields.transitionDuration);
}

void copyText(Model& model, const BannerDialog& dialog, int screen) {
  ObjectRecord* object = model.findObject(bannerRecordName("Object", screen));
  if (object == nullptr) return;
  const BannerScreen& fields = dialog.screen(screen);
  object->looks[0].text = fields.text;
  setDesignSize(*object, dialog);
  object->active = fields.text.empty() ? 0 : 1;
  applyBannerTextEffect(model, fields, screen, fields.textEffect,
                        screenTextPieces(model, dialog, screen));
}

void copyPathAndHide(Model& model, const BannerDialog& dialog, int screen) {
  const BannerScreen& fields = dialog.screen(screen);
  if (EffectRecord* path = model.findEffect(bannerRecordName("Path", screen))) {
    setDesignSize(*path, dialog);
    path->active = 1;
    path->repeatCount = 1;
    // Each of the three path points gets the effect duration as its time, matching path->duration.
    for (int i = 0; i < 3; ++i) path->points[static_cast<std::size_t>(i)].time = fields.effectDuration;
    path->duration = fields.effectDuration;
  }
  // The Hide effect runs only when the screen has a cleared time.
  if (EffectRecord* hide = model.findEffect(bannerRecordName("Hide", screen)))
    hide->active = fields.cleared > 0 ? 1 : 0;
  if (EventRecord* event = model.findEvent(bannerRecordName("Path Event", screen)))
    event->startTime = fields.wait;
  // The hide starts when only the cleared time is left of the scene: total 5, transition 1 and
  // cleared 0.5 give 3.5.
  if (EventRecord* event = model.findEvent(bannerRecordName("Hide Event", screen)))
    event->startTime = fields.total - fields.transitionDuration - fields.cleared;
}

void copyLink(Model& model, const BannerDialog& dialog, int screen) {
  const BannerScreen& fields = dialog.screen(screen);
  if (ObjectRecord* link = model.findObject(bannerRecordName("Link", screen))) {
    link->active = fields.link ? 1 : 0;
    // Both button action slots, and the action record below, get the same address and window.
    for (int slot = 0; slot < 2; ++slot) {
      link->buttonActions[static_cast<std::size_t>(slot)].url = fields.url;
      link->buttonActions[static_cast<std::size_t>(slot)].targetWindow = fields.targetWindow;
    }
    link->objectWidth() = dialog.width;
    link->objectHeight() = dialog.height;
    setDesignSize(*link, dialog);
  }
  if (EffectRecord* path = model.findEffect(bannerRecordName("Link Path", screen))) {
    setDesignSize(*path, dialog);
    // The link path's point stays at the centre of the new size: 468 by 60 gives (234, 30).
    path->points[0].x = static_cast<float>(dialog.width) / 2;
    path->points[0].y = static_cast<float>(dialog.height) / 2;
  }
  if (ActionRecord* action = model.findAction(bannerRecordName("Link Action", screen))) {
    action->url = fields.url;
    action->targetWindow = fields.targetWindow;
  }
}

}  // namespace

void bannerDialogToModel(Model& model, BannerDialog& dialog) {
  // The trimmed name is written back into the dialog before copyMovie looks the movie up by it.
  dialog.movieName = withoutTrailingBlanks(dialog.movieName);
  copyMovie(model, dialog);
  for (int screen = 1; screen <= bannerScreenCount; ++screen) {
    copyScene(model, dialog, screen);
    copyText(model, dialog, screen);
    copyPathAndHide(model, dialog, screen);
    copyLink(model, dialog, screen);
  }
}

}  // namespace vimbel
