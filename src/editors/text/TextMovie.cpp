/*
 * Builds the Text editor's movie in the model and copies the dialog fields to and from it.
 * buildDefaultTextMovie creates a movie, scene and text object with rotate, scale, opacity, hide,
 * path and clone effects, plus a full-size link button, and it does this only once.
 * textDialogToModel writes the fields into those records and textModelToDialog reads them back;
 * both find each record by its fixed name and skip any that is absent. model.currentMovieWidth and
 * currentMovieHeight are the shared state: they are set from the movie first, then give the
 * records their design sizes and path positions.
 */
#include "editors/text/TextMovie.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "compiler/Truncate.h"
#include "compiler/links/DefaultLink.h"
#include "editors/EditorRecords.h"
#include "model/Kinds.h"
#include "model/Model.h"

namespace vimbel {

namespace {

// Records are looked up by these exact names, so changing one stops existing models from being
// found and updated.
constexpr const char* linkObjectName = "Text Vimbel Link";
constexpr const char* linkPathName = "Text Vimbel Link Path";
constexpr const char* linkEventName = "Text Vimbel Link Event";
constexpr const char* linkActionName = "Text Vimbel Link Action";
constexpr const char* rotateName = "Text Vimbel Rotate";
constexpr const char* scaleName = "Text Vimbel Scale";
constexpr const char* opacityName = "Text Vimbel Opacity";
constexpr const char* hideName = "Text Vimbel Hide";
constexpr const char* cloneName = "Text Vimbel Clone";
constexpr const char* hideEventName = "Text Vimbel Hide Event";
constexpr const char* rotateEventName = "Text Vimbel Rotate Event";
// The events that start when the wait before the effect is over.
constexpr const char* waitingEventNames[] = {"Text Vimbel Clone Event", rotateEventName,
                                             "Text Vimbel Scale Event", "Text Vimbel Opacity Event",
                                             "Text Vimbel Path Event"};

// Size and text used only when buildDefaultTextMovie creates the movie; an existing movie keeps
// its own.
constexpr int defaultWidth = 320;
constexpr int defaultHeight = 240;
constexpr const char* defaultText = "Enter text here";

// --- Building -------------------------------------------------------------

void bindObject(ObjectRecord& object, SceneRecord& scene) {
  object.movieName = scene.movieName;
  object.sceneName = scene.name;
  object.scene = &scene;
  object.active = 1;
}

// Every record the editor touches learns the movie size it was made for.
template <class R>
void setDesignSize(R& record, int width, int height) {
  record.designWidth = width;
  record.designHeight = height;
}

// Creates a named effect and ties it to the object's movie, scene and name. A repeatCount of 1
// reads as a single Forward pass in patternOf. The design size comes from the model's current
// size, so that size must be set before building.
EffectRecord& addEffect(Model& model, const ObjectRecord& object, const std::string& name, int kind,
                        float duration) {
  EffectRecord& effect = *model.createEffect(name);
  effect.effectKind = kind;
  effect.duration = duration;
  effect.repeatCount = 1;
  effect.designWidth = model.currentMovieWidth;
  effect.designHeight = model.currentMovieHeight;
  effect.movieName = object.movieName;
  effect.objectName = object.name;
  effect.sceneName = object.sceneName;
  effect.scene = object.scene;
  return effect;
}

// The event name is the effect's name plus " Event". This is how rotateEventName, hideEventName
// and the clone, scale and opacity names in waitingEventNames match the effects built here.
void addEvent(Model& model, EffectRecord& effect) { addStartEvent(model, effect, effect.name + " Event"); }

// Resets the track to its default, then sets only the end value and its time. addTextEffects uses
// 360 for one full turn and 100 for full scale or opacity.
void setTrack(ValueTrack& track, float end, float duration) {
  track = ValueTrack{};
  track.value2 = end;
  track.time3 = duration;
}

// Replaces the whole block with the standard values and the piece delay. keepP1 carries the
// block's previous p1 across the reset, which addClone asks for on the y, scale-Y and rotate
// blocks.
void standardBlock(CloneBlock& block, float delay, bool keepP1) {
  const int p1 = block.p1;
  block = {0, 0, 100.0f, 0.0f, 0.0f, delay, 100.0f};
  if (keepP1) block.p1 = p1;
}

void addTextEffects(Model& model, ObjectRecord& object, float duration) {
  EffectRecord& rotate = addEffect(model, object, rotateName, EffectKind::rotate, duration);
  setTrack(rotate.tracks[trackRotateA], 360.0f, duration);
  setTrack(rotate.tracks[trackRotateB], 360.0f, duration);
  rotate.pattern = 1;
  // 6 is the code that axisCode gives the z axis, and axisOf reads it back as z.
  rotate.rotateAxis = 6;
  rotate.effectSetting3 = 0;
  // Rotate, scale, opacity and hide start inactive; of these effects only the stationary path is
  // on.
  rotate.active = 0;
  addEvent(model, rotate);

  EffectRecord& scale = addEffect(model, object, scaleName, EffectKind::scale, duration);
  setTrack(scale.tracks[trackScaleX], 100.0f, duration);
  setTrack(scale.tracks[trackScaleY], 100.0f, duration);
  scale.pattern = 1;
  scale.active = 0;
  addEvent(model, scale);

  EffectRecord& opacity = addEffect(model, object, opacityName, EffectKind::opacity, duration);
  setTrack(opacity.tracks[trackOpacity], 100.0f, duration);
  opacity.pattern = 1;
  opacity.active = 0;
  addEvent(model, opacity);

  EffectRecord& hide = addEffect(model, object, hideName, EffectKind::hide, duration);
  hide.hideToSceneEnd = 1;
  hide.active = 0;
  addEvent(model, hide);

  EffectRecord& path = addEffect(model, object, textPathName, EffectKind::stationaryPath, duration);
  // Integer halves of the movie size; at 320 by 240 the points are (160, 120), (180, 140) and
  // (180, 120).
  const float halfW = static_cast<float>(model.currentMovieWidth / 2), halfH = static_cast<float>(model.currentMovieHeight / 2);
  path.points[0] = {halfW, halfH, 0.0f, duration};
  path.points[1] = {halfW + 20, halfH + 20, 0.0f, duration};
  path.points[2] = {halfW + 20, halfH, 0.0f, duration};
  path.pattern = 1;
  path.active = 1;
  addEvent(model, path);
}

void addClone(Model& model, ObjectRecord& object, float duration, float delay) {
  EffectRecord& clone = addEffect(model, object, cloneName, EffectKind::clone, duration);
  // One piece per character of look 0's text. The default text gives 15 pieces, so with a 0.25 s
  // delay and a 2 s duration the span is 15 * 0.25 + 2 = 5.75 s.
  const int length = static_cast<int>(object.looks[0].text.size());
  clone.cloneCount = length;
  clone.cloneSetting1 = 1;
  clone.cloneExtras = {};
  clone.cloneFromSelf = clone.pieceReverseOrder = clone.pieceColourMode = 0;
  clone.pieceScale = clone.pieceRotateMode = clone.pieceOpacity = 0;
  clone.piecePath = 1;
  standardBlock(clone.opacityBlock, delay, false);
  standardBlock(clone.xBlock, delay, false);
  standardBlock(clone.yBlock, delay, true);
  standardBlock(clone.scaleXBlock, delay, false);
  standardBlock(clone.scaleYBlock, delay, true);
  standardBlock(clone.rotateBlock, delay, true);
  clone.pathDuration = clone.scaleDuration = clone.rotateDuration = clone.opacityDuration = duration;
  clone.pathSpan = clone.scaleSpan = clone.rotateSpan = clone.opacitySpan = length * delay + duration;
  clone.active = 0;
  addEvent(model, clone);
}

// Adds a button object as large as the movie, with three rectangle state looks at 100 percent of
// its size, plus a centred path that lasts the given duration.
void addLink(Model& model, SceneRecord& scene, const std::string& url, const std::string& window,
             float duration) {
  const int w = model.currentMovieWidth, h = model.currentMovieHeight;
  ObjectRecord& link = *model.createObject(linkObjectName);
  link.objectKind() = ObjectKind::linkButton;
  link.objectWidth() = w;
  link.objectHeight() = h;
  link.looks[0].text.clear();
  link.looks[0].fontSize = 20;
  link.looks[0].stateSetting = 1;
  for (std::size_t s = 1; s <= 3; ++s) {
    ObjectLook& state = link.looks[s];
    state.kind = ObjectKind::rectangle;
    state.text.clear();
    state.lineCount = 100;  // the state's size, percent of the object's
    state.faceColours.fillOpacity = 0;  // the whole movie is hot, and nothing covers it
  }
  // The URL and window are stored both in this action record and in both button action slots;
  // copyLinkToModel updates every copy.
  ActionRecord& action = *model.createAction(linkActionName);
  action.delay = 0.0f;
  action.actionKind = 6;
  action.url = url;
  action.targetWindow = window;
  action.movieName = scene.movieName;
  for (std::size_t a = 0; a < 2; ++a) {
    link.buttonActions[a].kind = 6;
    link.buttonActions[a].url = url;
    link.buttonActions[a].targetWindow = window;
    link.actionEnabled[a] = 1;
  }
  bindObject(link, scene);
  link.designWidth = w;
  link.designHeight = h;

  EffectRecord& path = addEffect(model, link, linkPathName, EffectKind::stationaryPath, duration);
  // A single point at integer halves of the movie size; copyLinkToModel later recentres it with
  // float halves.
  path.points[0] = {static_cast<float>(w / 2), static_cast<float>(h / 2), 0.0f, duration};
  path.pattern = 1;
  path.active = 1;
  addEvent(model, path);
}

// --- Copying --------------------------------------------------------------

int axisCode(RotationAxis axis) {
  // Maps the axis to the record's code (x to 3, y to 4, z to 6); axisOf inverts this and reads any
  // other code as z.
  switch (axis) {
    case RotationAxis::x:
      return 3;
    case RotationAxis::y:
      return 4;
    case RotationAxis::z:
      break;
  }
  return 6;
}

RotationAxis axisOf(int code) {
  if (code == 3) return RotationAxis::x;
  if (code == 4) return RotationAxis::y;
  return RotationAxis::z;
}

// A Forward/Reverse pass runs twice, each in half the effect's duration.
struct Passes {
  int repeatCount;
  float duration;
};
// Forward-Reverse runs two passes of half the effect duration, so 2 s becomes 2 passes of 1 s;
// textModelToDialog multiplies them back to 2 s.
Passes passesOf(EffectPattern pattern, float effectDuration) {
  if (pattern == EffectPattern::forwardReverse) return {2, effectDuration / 2};
  return {1, effectDuration};
}
// Any repeat count other than 1 reads as Forward-Reverse, including counts that passesOf never
// writes.
EffectPattern patternOf(const EffectRecord& effect) {
  return effect.repeatCount != 1 ? EffectPattern::forwardReverse : EffectPattern::forward;
}

// Keeps 0 and 2 and maps every other value, including out-of-range ones, to 1.
int alignOf(int value) { return value == 0 || value == 2 ? value : 1; }

// The decimal number at the start of a text (0 when there is none), as a
// size box that holds anything else still gives a size.
int leadingNumber(const std::string& text) {
  // Leading spaces and tabs are skipped. from_chars leaves value at 0 when no digits follow or the
  // number overflows int, so "24pt" gives 24 and "abc" gives 0.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return 0;
  int value = 0;
  std::from_chars(text.data() + first, text.data() + text.size(), value);
  return value;
}

void copyMovieToModel(const TextDialogFields& f, Model& model) {
  // The current size is set even when the movie is missing, because textDialogToModel reads it
  // right after for the design sizes.
  model.currentMovieWidth = f.width;
  model.currentMovieHeight = f.height;
  MovieRecord* movie = model.findMovie(textMovieName);
  if (movie == nullptr) return;
  movie->width = movie->htmlWidth = f.width;
  movie->height = movie->htmlHeight = f.height;
  movie->frameRate = f.frameRate;
}

void copyTextObjectToModel(const TextDialogFields& f, ObjectRecord& object, int w, int h) {
  object.objectKind() = ObjectKind::text;
  ObjectLook& look = object.looks[0];
  // Listed in the order fill red, green, blue, fill opacity, outline red, green, blue, outline
  // opacity, outline width.
  look.colours = {f.fill.red,    f.fill.green,    f.fill.blue,         f.fillOpacity, f.outline.red,
                  f.outline.green, f.outline.blue, f.outlineOpacity, f.outlineWidth};
  look.text = f.text;
  look.fontName = f.fontName;
  look.bold = f.bold ? 1 : 0;
  look.italic = f.italic ? 1 : 0;
  // The fields keep the size and character set as text, and only their leading number is stored,
  // so a size box holding "24 pt" stores 24.
  look.fontSize = leadingNumber(f.fontSize);
  look.charSet = static_cast<std::uint8_t>(leadingNumber(f.fontCharSet));
  look.horizontalAlign = f.horizontalAlign;
  look.verticalAlign = f.verticalAlign;
  look.lineCount = textLineCount(f.text);
  object.designWidth = w;
  object.designHeight = h;
}

void copyCloneToModel(const TextDialogFields& f, EffectRecord& clone, SceneRecord* scene) {
  // One line gives one piece per character and several lines give one piece per line: "Hello"
  // gives 5 pieces and "A\nB" gives 2.
  const int pieces = textPieceCount(f.text);
  // The compile reserves a depth for each piece by this count, so it follows
  // the text; a longer text would otherwise lose its last pieces.
  clone.cloneCount = pieces;
  // The span covers the last piece's start delay plus its effect: 5 pieces with a 0.25 s delay and
  // a 1 s effect give 2.25 s.
  const float span = static_cast<float>(pieces) * f.breakApartDelay + f.effectDuration;
  clone.pathSpan = clone.opacitySpan = clone.rotateSpan = clone.scaleSpan = clone.duration = span;
  clone.pathDuration = clone.rotateDuration = clone.scaleDuration = clone.opacityDuration = f.effectDuration;
  for (CloneBlock* block : {&clone.opacityBlock, &clone.xBlock, &clone.yBlock, &clone.scaleXBlock,
                            &clone.scaleYBlock, &clone.rotateBlock})
    block->p5 = f.breakApartDelay;
  // The active flag is written even when breaking apart is off, but then the piece modes and the
  // scene duration are left as they were.
  clone.active = f.breakApart ? 1 : 0;
  if (!f.breakApart) return;
  // Replaces the scene duration that textDialogToModel has just set with one that includes the
  // staggered span, so the hold and clearing are counted after the last piece.
  if (scene != nullptr) scene->duration = f.wait + span + f.hold + f.cleared;
  // Pieces inherit rotate, scale and opacity only when the matching effect is on; rotation uses
  // mode 2.
  clone.pieceRotateMode = f.rotateEffect ? 2 : 0;
  clone.pieceScale = f.scaleEffect ? 1 : 0;
  clone.pieceOpacity = f.opacityEffect ? 1 : 0;
}

void copyRotateToModel(const TextDialogFields& f, EffectRecord& rotate) {
  rotate.effectKind = EffectKind::rotate;
  for (ValueTrack* track : {&rotate.tracks[trackRotateA], &rotate.tracks[trackRotateB]}) {
    // Whole revolutions become degrees on both rotate tracks: 3 revolutions give 1080, which
    // textModelToDialog ceils back to 3.
    track->value2 = static_cast<float>(f.revolutions) * 360.0f;
    track->time3 = f.effectDuration;
  }
  rotate.duration = f.effectDuration;
  rotate.active = f.rotateEffect ? 1 : 0;
  // repeatCount is not touched here, so the rotation keeps the single pass that addEffect gave it.
  rotate.rotateAxis = axisCode(f.rotationAxis);
}

void copyScaleToModel(const TextDialogFields& f, EffectRecord& scale) {
  scale.effectKind = EffectKind::scale;
  ValueTrack& x = scale.tracks[trackScaleX];
  ValueTrack& y = scale.tracks[trackScaleY];
  // A track begins at value0 and jumps to value1 at once; a Forward/Reverse
  // effect's backward pass ends on value0. Both are the start value, so that
  // a text scaled from anything but 0 (Ripple) does not shrink to nothing
  // once its effect is over.
  x.value0 = x.value1 = f.scaleStartX;
  y.value0 = y.value1 = f.scaleStartY;
  x.value2 = f.scaleEndX;
  y.value2 = static_cast<float>(f.scaleEndY);
  scale.active = f.scaleEffect ? 1 : 0;
  const Passes passes = passesOf(f.scalePattern, f.effectDuration);
  scale.repeatCount = passes.repeatCount;
  x.time3 = y.time3 = scale.duration = passes.duration;
}

void copyOpacityToModel(const TextDialogFields& f, EffectRecord& opacity) {
  opacity.effectKind = EffectKind::opacity;
  ValueTrack& track = opacity.tracks[trackOpacity];
  // As with the scale: a backward pass ends on value0, the start value.
  track.value0 = track.value1 = static_cast<float>(f.opacityStart);
  track.value2 = static_cast<float>(f.opacityEnd);
  opacity.active = f.opacityEffect ? 1 : 0;
  const Passes passes = passesOf(f.opacityPattern, f.effectDuration);
  opacity.repeatCount = passes.repeatCount;
  track.time3 = opacity.duration = passes.duration;
}

void copyPathToModel(const TextDialogFields& f, EffectRecord& path) {
  // textModelToDialog always reads pathEffect back as true, whatever active holds here.
  path.active = f.pathEffect ? 1 : 0;
  path.effectKind = pathEffectKind(f.pathType);
  const Passes passes = passesOf(f.pathPattern, f.effectDuration);
  path.repeatCount = passes.repeatCount;
  path.duration = passes.duration;
  // Only the point times follow the pass length; the positions are kept.
  for (std::size_t i = 0; i < 3; ++i) path.points[i].time = passes.duration;
}

// Keeps the link the size of the movie, centred and lasting the whole scene, with the fields' URL
// and window in both button slots and in the action record.
void copyLinkToModel(const TextDialogFields& f, Model& model, float sceneDuration) {
  const int w = model.currentMovieWidth, h = model.currentMovieHeight;
  if (ObjectRecord* link = model.findObject(linkObjectName)) {
    link->active = f.link ? 1 : 0;
    for (std::size_t a = 0; a < 2; ++a) {
      link->buttonActions[a].url = f.linkUrl;
      link->buttonActions[a].targetWindow = f.linkTarget;
    }
    link->objectWidth() = link->designWidth = w;
    link->objectHeight() = link->designHeight = h;
  }
  if (EffectRecord* path = model.findEffect(linkPathName)) {
    setDesignSize(*path, w, h);
    path->duration = sceneDuration;
    path->points[0].time = sceneDuration;
    // These are float halves, so a 321-pixel-wide movie centres at 160.5, where addLink used 160.
    path->points[0].x = static_cast<float>(w) / 2;
    path->points[0].y = static_cast<float>(h) / 2;
    // The link path stays active even when the link is off; only the link object's flag follows
    // f.link.
    path->active = 1;
  }
  if (EventRecord* event = model.findEvent(linkEventName)) event->startTime = 0.0f;
  if (ActionRecord* action = model.findAction(linkActionName)) {
    action->url = f.linkUrl;
    action->targetWindow = f.linkTarget;
    action->actionFlag = 1;
  }
}

// Reverses copyTextObjectToModel: it turns the size and character set back into decimal text and
// normalises the alignments through alignOf.
void copyTextObjectToDialog(const ObjectRecord& object, TextDialogFields& f) {
  const ObjectLook& look = object.looks[0];
  const ColourSet& c = look.colours;
  f.fill = {c.fillRed, c.fillGreen, c.fillBlue};
  f.fillOpacity = c.fillOpacity;
  f.outline = {c.outlineRed, c.outlineGreen, c.outlineBlue};
  f.outlineOpacity = c.outlineOpacity;
  f.outlineWidth = c.outlineWidth;
  f.text = look.text;
  f.fontName = look.fontName;
  f.bold = look.bold == 1;
  f.italic = look.italic == 1;
  f.fontSize = std::to_string(look.fontSize);
  f.fontCharSet = std::to_string(look.charSet);
  f.horizontalAlign = alignOf(look.horizontalAlign);
  f.verticalAlign = alignOf(look.verticalAlign);
}

}  // namespace

int textLineCount(const std::string& text) {
  // Counts the newline characters plus one, so a text without newlines, empty or not, counts as
  // one line.
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int textPieceCount(const std::string& text) {
  const int lines = textLineCount(text);
  // A single line is split into characters counted as bytes of the string, so an empty text gives
  // 0 pieces.
  return lines == 1 ? static_cast<int>(text.size()) : lines;
}

void buildDefaultTextMovie(Model& model, TextDialogFields& fields) {
  // Builds only once: if the movie already exists, neither the model nor the fields change.
  if (model.findMovie(textMovieName) != nullptr) return;
  const int w = defaultWidth, h = defaultHeight;
  const MovieRecord& movie = createEditorMovie(model, textMovieName, w, h, 10);
  fields.width = w;
  fields.height = h;
  fields.previousSize = {w, h};
  fields.frameRate = 10;

  SceneRecord& scene = *model.createScene(textSceneName);
  scene.backgroundRed = scene.backgroundGreen = scene.backgroundBlue = 0;
  fields.background = {0, 0, 0};
  scene.opacity = 100;
  scene.duration = 2.0f;
  scene.backgroundKind = 0;
  scene.active = 1;
  scene.isAttached = 0;
  scene.movieName = movie.name;

  ObjectRecord& object = *model.createObject(textObjectName);
  object.objectKind() = ObjectKind::text;
  ObjectLook& look = object.looks[0];
  look.colours = {255, 255, 255, 100, 0, 0, 0, 100, 0};
  fields.fill = {255, 255, 255};
  fields.fillOpacity = 100;
  fields.outline = {0, 0, 0};
  fields.outlineOpacity = 100;
  fields.outlineWidth = 0;
  look.text = fields.text = defaultText;
  look.fontName = "Times";
  look.fontSize = 32;
  fields.fontSize = "32";
  look.bold = look.italic = 0;
  look.charSet = 0;
  look.horizontalAlign = look.verticalAlign = 1;
  fields.horizontalAlign = fields.verticalAlign = 1;
  look.lineCount = 1;
  object.designWidth = w;
  object.designHeight = h;
  bindObject(object, scene);

  // Each effect starts with the scene's 2 s duration as its effect duration.
  const float duration = scene.duration;
  fields.effectDuration = duration;
  addTextEffects(model, object, duration);
  fields.revolutions = 1;
  fields.scaleStartX = fields.scaleStartY = 0.0f;
  fields.scaleEndX = 100.0f;
  fields.scaleEndY = 100;
  fields.scalePattern = EffectPattern::forward;
  fields.scaleEffect = false;
  fields.opacityStart = 0;
  fields.opacityEnd = 100;
  fields.opacityPattern = EffectPattern::forward;
  fields.pathPattern = EffectPattern::forward;
  fields.pathType = PathKind::stationary;
  fields.pathEffect = true;

  fields.breakApartDelay = 0.25f;
  // addClone reads the default text already stored in look 0, so it must come after the text is
  // set.
  addClone(model, object, duration, fields.breakApartDelay);

  fields.linkUrl = defaultLinkUrl;
  fields.linkTarget = defaultLinkWindow;
  // The link gets the same default URL and window that are put in the fields, so the two start out
  // in agreement.
  addLink(model, scene, fields.linkUrl, fields.linkTarget, duration);
}

void textDialogToModel(const TextDialogFields& f, Model& model) {
  // Must run first, because it sets the current movie size that w and h read below.
  copyMovieToModel(f, model);
  const int w = model.currentMovieWidth, h = model.currentMovieHeight;
  SceneRecord* scene = model.findScene(textSceneName);
  if (scene != nullptr) {
    scene->backgroundRed = f.background.red;
    scene->backgroundGreen = f.background.green;
    scene->backgroundBlue = f.background.blue;
    // Total scene time is wait + effect + hold + cleared, for example 0 + 2 + 1 + 0.5 = 3.5 s;
    // copyCloneToModel replaces it when breaking apart.
    scene->duration = f.wait + f.effectDuration + f.hold + f.cleared;
    scene->backgroundKind = 0;
    scene->transitionKind = 0;
    scene->isAttached = 0;
    scene->isOverlay = 0;
    setDesignSize(*scene, w, h);
  }
  if (ObjectRecord* object = model.findObject(textObjectName)) copyTextObjectToModel(f, *object, w, h);
  if (EffectRecord* clone = model.findEffect(cloneName)) {
    setDesignSize(*clone, w, h);
    copyCloneToModel(f, *clone, scene);
  }
  for (const char* name : waitingEventNames)
    if (EventRecord* event = model.findEvent(name)) event->startTime = f.wait;
  if (EffectRecord* rotate = model.findEffect(rotateName)) {
    setDesignSize(*rotate, w, h);
    copyRotateToModel(f, *rotate);
  }
  if (EffectRecord* scale = model.findEffect(scaleName)) {
    setDesignSize(*scale, w, h);
    copyScaleToModel(f, *scale);
  }
  if (EffectRecord* opacity = model.findEffect(opacityName)) {
    setDesignSize(*opacity, w, h);
    copyOpacityToModel(f, *opacity);
  }
  // Read after copyCloneToModel, so the hide and link use the longer scene of a text that is
  // broken apart.
  const float sceneDuration = scene != nullptr ? scene->duration : 0.0f;
  if (EffectRecord* hide = model.findEffect(hideName)) {
    // Hide clears the screen only when there is cleared time. Its event starts that many seconds
    // before the scene ends, for example 3.5 - 0.5 = 3 s.
    hide->active = f.cleared > 0 ? 1 : 0;
    hide->duration = sceneDuration;
  }
  if (EventRecord* hideEvent = model.findEvent(hideEventName)) hideEvent->startTime = sceneDuration - f.cleared;
  if (EffectRecord* path = model.findEffect(textPathName)) {
    setDesignSize(*path, w, h);
    copyPathToModel(f, *path);
  }
  copyLinkToModel(f, model, sceneDuration);
}

void textModelToDialog(Model& model, TextDialogFields& f) {
  // The movie's stored size overwrites the current size, so later editing starts from the saved
  // movie.
  if (const MovieRecord* movie = model.findMovie(textMovieName)) {
    f.width = model.currentMovieWidth = movie->width;
    f.height = model.currentMovieHeight = movie->height;
    f.previousSize = {movie->width, movie->height};
    f.frameRate = movie->frameRate;
  }
  int pieces = 0;
  if (const ObjectRecord* object = model.findObject(textObjectName)) {
    copyTextObjectToDialog(*object, f);
    pieces = textPieceCount(f.text);
  }
  if (const EffectRecord* rotate = model.findEffect(rotateName)) {
    f.revolutions = truncToInt(std::ceil(rotate->tracks[trackRotateA].value2 / 360.0));
    f.rotateEffect = rotate->active == 1;
    f.rotationAxis = axisOf(rotate->rotateAxis);
  }
  // The wait is read back from the rotate event alone, since textDialogToModel gives every waiting
  // event the same start.
  if (const EventRecord* rotateEvent = model.findEvent(rotateEventName)) f.wait = rotateEvent->startTime;
  if (const EffectRecord* scale = model.findEffect(scaleName)) {
    f.scaleStartX = scale->tracks[trackScaleX].value1;
    f.scaleStartY = scale->tracks[trackScaleY].value1;
    f.scaleEndX = scale->tracks[trackScaleX].value2;
    f.scaleEndY = truncToInt(scale->tracks[trackScaleY].value2);
    f.scaleEffect = scale->active == 1;
    f.scalePattern = patternOf(*scale);
  }
  if (const EffectRecord* opacity = model.findEffect(opacityName)) {
    f.opacityStart = truncToInt(opacity->tracks[trackOpacity].value1);
    f.opacityEnd = truncToInt(opacity->tracks[trackOpacity].value2);
    f.opacityEffect = opacity->active == 1;
    f.opacityPattern = patternOf(*opacity);
  }
  if (const EffectRecord* path = model.findEffect(textPathName)) {
    f.pathEffect = true;
    f.pathType = pathKindOfEffect(path->effectKind);
    f.pathPattern = patternOf(*path);
    // The full effect duration is passes times pass length: 2 passes of 1 s give 2 s.
    f.effectDuration = static_cast<float>(path->repeatCount) * path->duration;
  }
  if (const ObjectRecord* link = model.findObject(linkObjectName)) {
    f.link = link->active == 1;
    f.linkUrl = link->buttonActions[0].url;
    f.linkTarget = link->buttonActions[0].targetWindow;
  }
  if (const EffectRecord* clone = model.findEffect(cloneName)) {
    f.breakApartDelay = clone->xBlock.p5;
    f.breakApart = clone->active == 1;
  }
  if (!f.breakApart) pieces = 0;
  if (const SceneRecord* scene = model.findScene(textSceneName)) {
    f.background = {scene->backgroundRed, scene->backgroundGreen, scene->backgroundBlue};
    // The cleared time is recovered as the gap between the hide event's start and the end of the
    // scene.
    if (const EventRecord* hideEvent = model.findEvent(hideEventName))
      f.cleared = scene->duration - hideEvent->startTime;
    // Hold is what is left of the scene after the effect, the piece delays, the wait and the
    // cleared time. A 6.75 s scene with a 2 s effect, 15 pieces at 0.25 s, no wait and no clearing
    // gives 6.75 - 2 - 3.75 = 1 s. This relies on effectDuration, breakApartDelay and cleared
    // having been read above.
    f.hold = scene->duration - f.effectDuration - static_cast<float>(pieces) * f.breakApartDelay - f.wait - f.cleared;
  }
}

}  // namespace vimbel
