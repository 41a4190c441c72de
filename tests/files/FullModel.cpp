/*
 * Builds one movie, "Full Movie". It has an image-background scene, a gradient-background scene
 * and an overlay scene. It also has objects of five kinds, one effect for each listed effect kind
 * with an event for each, two clone effects and two actions. Counts, times, texts and colours come
 * from one Values counter threaded through the whole build, so most of these fields hold values
 * that appear nowhere else. A field saved or read into the wrong place then shows as a mismatch
 * instead of passing by chance. Flags, kinds and modes take fixed small values instead. The call
 * order in buildFullModel fixes which counter value each field receives.
 */
#include "FullModel.h"

#include <string>

#include "model/Kinds.h"

namespace vimbel::test {

namespace {

// Distinct values, so that a value stored into the wrong field shows.
class Values {
 public:
  // The counter starts at 1000, so the first value is 1001. All three methods advance the same
  // counter, so an int, a real and a text never share a number.
  int next() { return ++counter_; }
  // Adding 0.25 gives every real a fractional part; for example, counter 1005 yields 1005.25. A
  // real that was saved or read as an integer therefore would not compare equal.
  float real() { return static_cast<float>(++counter_) + 0.25f; }
  // With the counter at 1010, text("Font ") returns "Font 1011".
  std::string text(const char* prefix) { return prefix + std::to_string(++counter_); }

 private:
  int counter_ = 1000;
};

void fillMovie(MovieRecord& movie, Values& v) {
  movie.movieSetting1 = v.next();
  movie.movieText2 = v.text("movie text 2 ");
  movie.movieText3 = v.text("movie text 3 ");
  movie.movieSetting7 = v.next();
  movie.frameRate = 12;
  movie.width = 400;
  movie.height = 300;
  movie.filePath = "/somewhere/movie.tv1";
  movie.movieSetting2 = 0;  // a flag: read back as 0 or 1
  movie.movieSetting3 = 1;
  movie.previewStart = v.real();
  movie.previewLength = v.real();
  movie.hasOverlayScene = 1;
  // This must match the name of the scene addScenes creates as the overlay; addScenes also points
  // overlayScene at that record.
  movie.overlaySceneName = "Overlay";
  movie.backgroundRed = 11;
  movie.backgroundGreen = 22;
  movie.backgroundBlue = 33;
  movie.movieSetting4 = v.next();
  movie.movieSetting5 = v.next();
  movie.movieSetting6 = v.real();
  movie.publishName = "published";
  movie.publishFolder = "/out";
  movie.htmlBackgroundHex = "ABCDEF";
  movie.publishKind = 2;
  movie.htmlSizeMode = 4;
  movie.usePreviewSettings = 1;
  movie.htmlPausedAtStart = 1;
  movie.htmlLoop = 0;
  movie.htmlMenu = 0;
  movie.htmlAlign = 6;
  movie.htmlWidth = v.next();
  movie.htmlHeight = v.next();
  movie.htmlVSpace = v.next();
  movie.htmlHSpace = v.next();
}

// Slots is a template parameter so the same code fills the scene's gradient slot arrays and a
// look's. The on flags alternate 0 and 1 across the eight slots, and each slot takes one step
// value and then four colour values from the counter.
template <class Slots>
void fillGradient(int& mode, int& centreX, int& centreY, Slots& on, Slots& step,
                  std::array<std::array<int, 4>, 8>& colours, int modeValue, Values& v) {
  mode = modeValue;
  centreX = v.next();
  centreY = v.next();
  for (int i = 0; i < 8; ++i) {
    on[i] = i % 2;
    step[i] = v.next();
    for (int& channel : colours[i]) channel = v.next();
  }
}

// Fills the fields that every scene saves; the caller then sets the background kind and the
// transition kind. Every scene belongs to "Full Movie" by name, and each is created with active
// set to 0.
SceneRecord& addScene(Model& model, const char* name, Values& v) {
  SceneRecord& scene = *model.createScene(name);
  scene.sceneSetting5 = v.next();
  scene.movieName = "Full Movie";
  scene.sceneText2 = v.text("scene text 2 ");
  scene.sceneText3 = v.text("scene text 3 ");
  scene.sceneSetting7 = v.next();
  scene.designWidth = v.next();
  scene.designHeight = v.next();
  scene.sceneSetting8 = v.next();
  scene.isAttached = 1;
  scene.backgroundRed = 1;
  scene.backgroundGreen = 2;
  scene.backgroundBlue = 3;
  scene.opacity = 55;
  scene.duration = v.real();
  scene.transitionTime = v.real();
  scene.sceneSetting6 = v.real();
  for (int& word : scene.transitionParams) word = v.next();
  for (int& word : scene.transitionColour) word = v.next();
  scene.verticalPieces = 1;
  scene.doublePiece = 1;
  scene.transitionDirection = 3;
  scene.transitionSetting3 = 2;
  scene.backgroundImageType = 4;
  scene.gifTransparencyMode = 3;
  for (int& word : scene.gifKeyColour) word = v.next();
  scene.textEffectIndex = 19;
  scene.sceneText1 = v.text("scene text 1 ");
  scene.active = 0;
  return scene;
}

void addScenes(Model& model, Values& v) {
  // The image scene names "Scene Gradient" as its parent before that scene is created; only the
  // name links them at this point.
  SceneRecord& image = addScene(model, "Scene Image", v);
  image.parentSceneName = "Scene Gradient";
  image.backgroundKind = 1;
  image.backgroundImageFile = "Resources/back.gif";
  image.backgroundTiled = 1;
  image.transitionKind = 7;

  SceneRecord& gradient = addScene(model, "Scene Gradient", v);
  gradient.backgroundKind = 2;
  fillGradient(gradient.gradientMode, gradient.gradientCentreX, gradient.gradientCentreY,
               gradient.gradientSlotOn, gradient.gradientSlotStep, gradient.gradientSlotColour,
               4, v);
  gradient.transitionKind = 11;

  SceneRecord& overlay = addScene(model, "Overlay", v);
  overlay.isOverlay = 1;
  overlay.overlayFirst = 1;
  overlay.transitionKind = 0;
  // model.movie() must already exist, so buildFullModel creates the movie before calling
  // addScenes.
  model.movie()->overlayScene = &overlay;
}

void fillFont(ObjectLook& look, const char* text, Values& v) {
  look.text = text;
  look.charSet = 2;
  look.fontName = v.text("Font ");
  look.fontSize = v.next();
  look.bold = 1;
  look.italic = 1;
  look.underline = 1;
}

void fillColours(ColourSet& colours, Values& v) {
  for (int* word : {&colours.fillRed, &colours.fillGreen, &colours.fillBlue, &colours.fillOpacity,
                    &colours.outlineRed, &colours.outlineGreen, &colours.outlineBlue,
                    &colours.outlineOpacity, &colours.outlineWidth})
    *word = v.next();
}

// The image, gradient and size fields are all filled whatever fillKind is, so each saved field of
// the look holds a value. Looks use gradient mode 2, while the gradient scene uses mode 4.
void fillLookFill(ObjectLook& look, int fillKind, Values& v) {
  look.fillKind = fillKind;
  look.imageFile = v.text("image ");
  look.imageSetting1 = 1;
  fillGradient(look.gradientMode, look.gradientCentreX, look.gradientCentreY, look.gradientSlotOn,
               look.gradientSlotStep, look.gradientSlotColour, 2, v);
  look.width = v.next();
  look.height = v.next();
  look.lookSetting3 = v.next();
  look.lineCount = v.next();
}

// Fills only look 0; fillButton adds the state looks. objectKind() returns a reference, so
// assigning to it sets the kind.
ObjectRecord& addObject(Model& model, const char* name, const char* scene, int kind, int fillKind,
                        Values& v) {
  ObjectRecord& object = *model.createObject(name);
  object.objectSetting1 = v.next();
  object.movieName = "Full Movie";
  object.sceneName = scene;
  object.objectText2 = v.text("object text 2 ");
  object.objectText3 = v.text("object text 3 ");
  object.objectSetting2 = v.next();
  object.designWidth = v.next();
  object.designHeight = v.next();
  object.objectKind() = kind;
  ObjectLook& look = object.looks[0];
  fillColours(look.colours, v);
  fillLookFill(look, fillKind, v);
  look.imageSetting2 = 3;
  for (int& word : look.imageParams) word = v.next();
  object.objectText1 = v.text("object text 1 ");
  object.active = 0;
  return object;
}

void fillButton(ObjectRecord& button, Values& v) {
  button.imageType = 2;
  button.looks[0].horizontalAlign = 2;
  button.looks[0].verticalAlign = 1;
  fillFont(button.looks[0], "Go", v);
  button.looks[0].stateSetting = 2;
  for (auto* setting : {&button.buttonSetting2, &button.buttonSetting3, &button.buttonSetting4})
    *setting = 4;
  for (auto* mode : {&button.buttonSetting2Mode, &button.buttonSetting3Mode, &button.buttonSetting4Mode})
    *mode = 3;
  for (auto* values :
       {&button.buttonSetting2Values, &button.buttonSetting3Values, &button.buttonSetting4Values})
    for (int& word : *values) word = v.next();
  // Index 0 of both tables is unused because the loop starts at 1, so stateKinds[s] and
  // stateFills[s] line up with looks[s]. For example, look 3 gets kind 16 and fill kind 2. Look 2
  // gets no font.
  const int stateKinds[] = {0, 2, 17, 16};
  const int stateFills[] = {0, 1, 2, 2};
  for (int s = 1; s <= 3; ++s) {
    ObjectLook& look = button.looks[s];
    look.kind = stateKinds[s];
    look.horizontalAlign = 1;
    look.verticalAlign = 2;
    if (s != 2) fillFont(look, "state", v);
    fillColours(look.labelColours, v);
    fillColours(look.faceColours, v);
    fillLookFill(look, stateFills[s], v);
    look.lookSetting5 = v.next();
  }
  for (int b = 0; b < 4; ++b) {
    ButtonBlock& block = button.buttonBlocks[b];
    // Blocks 0 to 2 are filled. Block 3 keeps an empty first text and default values everywhere
    // else.
    block.text1 = b == 3 ? "" : v.text("block ");
    if (b == 3) continue;
    block.setting1 = v.next();
    block.value = v.real();
    block.text2 = v.text("block text 2 ");
    block.text3 = v.text("block text 3 ");
    block.setting2 = v.next();
    block.flag = 1;
  }
  const int actionKinds[] = {13, 12, 6, 0};
  for (int a = 0; a < 4; ++a) {
    ButtonAction& action = button.buttonActions[a];
    action.kind = actionKinds[a];
    // The last action has kind 0 and keeps only its kind; the other three take every action field.
    if (action.kind == 0) continue;
    action.value1 = v.real();
    action.setting1 = v.next();
    action.setting2 = v.next();
    action.value2 = v.real();
    action.url = v.text("http://example.org/");
    action.targetWindow = "_blank";
  }
  // The words include one above the signed 32-bit range and one zero, so all unsigned bits of each
  // word must survive saving.
  button.actionEnabled = {0x12345678u, 0u, 0xfedcba98u, 7u};
}

// Only the first pieces entries of each clone value array are filled; with pieces 5, entries 0 to
// 4 change and the rest keep their defaults. These counts match the clone effects of the same
// objects in addEffects.
void fillCloneValues(ObjectRecord& object, int pieces, Values& v) {
  object.pieceCount = pieces;
  object.hasClones = 1;
  object.cloneFromSelf = 1;
  for (auto& values : object.cloneValues)
    for (int i = 0; i < pieces; ++i) values[i] = v.real();
}

void addObjects(Model& model, Values& v) {
  ObjectRecord& clipArt = addObject(model, "Clip Art", "Scene Image", 4, 1, v);
  clipArt.clipArtSetting = 1;
  // Each of these fixed values is exact in binary floating point, and some are negative, so they
  // compare equal after a round trip.
  clipArt.scaleFactorX = 1.5f;
  clipArt.scaleFactorY = -2.25f;
  clipArt.scaleX = 0.75f;
  clipArt.scaleY = 3.0f;
  clipArt.rotate0 = 0.125f;
  clipArt.rotate1 = -0.5f;

  ObjectRecord& text = addObject(model, "Text", "Scene Image", ObjectKind::text, 2, v);
  text.imageType = 3;
  text.looks[0].horizontalAlign = 1;
  text.looks[0].verticalAlign = 2;
  // The text holds a CR LF line break that saving must keep.
  fillFont(text.looks[0], "Hello\r\nWorld", v);
  fillCloneValues(text, 5, v);

  ObjectRecord& picture = addObject(model, "Picture", "Scene Gradient", ObjectKind::picture, 1, v);
  picture.imageType = 4;
  fillCloneValues(picture, 3, v);

  ObjectRecord& button = addObject(model, "Link", "Scene Gradient", ObjectKind::linkButton, 0, v);
  fillButton(button, v);

  // This sequence lists its files one by one: three names, each with its own display time.
  ObjectRecord& files = addObject(model, "Files", "Overlay", ObjectKind::imageSequence, 0, v);
  files.imageCount = 3;
  for (int i = 0; i < 3; ++i) {
    files.imageFiles[i] = v.text("frame ");
    files.imageTimes[i] = v.real();
  }
  files.loopsLimited = 1;
  files.bounceLoops = 1;
  files.playBackward = 1;
  files.loopCount = v.next();

  // This sequence uses source 1: a group given only by its first and last file names. imageCount
  // is set to 120 while just two display times are filled.
  ObjectRecord& group = addObject(model, "Group", "Overlay", ObjectKind::imageSequence, 0, v);
  group.sequenceSource = 1;
  group.firstImageFile = "img001.jpg";
  group.lastImageFile = "img120.jpg";
  group.imageTimes[0] = v.real();
  group.imageTimes[1] = v.real();
  group.imageCount = 120;
  group.loopCount = v.next();
}

void fillTrack(ValueTrack& track, Values& v) {
  for (float* word : {&track.value0, &track.value1, &track.value2, &track.accel1, &track.accel2,
                      &track.time1, &track.time2, &track.time3})
    *word = v.real();
}

// p0 is fixed at 1, p1 takes a counter int, and p2 to p6 take counter reals in order.
void fillBlock(CloneBlock& block, Values& v) {
  block.p0 = 1;
  block.p1 = v.next();
  for (float* word : {&block.p2, &block.p3, &block.p4, &block.p5, &block.p6}) *word = v.real();
}

// The scene name is built from the object's name, for example "scene of Text". The kind-specific
// fields, such as kindParams12 and rotateAxis, are filled for every kind, so each effect saves
// non-default values whatever its kind. The tracks and path points are filled in array order.
EffectRecord& addEffect(Model& model, const std::string& name, const char* object, int kind,
                        Values& v) {
  EffectRecord& effect = *model.createEffect(name);
  effect.effectSetting1 = v.next();
  effect.objectName = object;
  effect.movieName = "Full Movie";
  effect.sceneName = "scene of " + std::string(object);
  effect.effectText4 = v.text("effect text 4 ");
  effect.effectText5 = v.text("effect text 5 ");
  effect.effectSetting5 = v.next();
  effect.designWidth = v.next();
  effect.designHeight = v.next();
  effect.effectKind = kind;
  effect.eventCount = 1;
  effect.pattern = 1;
  effect.reverse = 1;
  effect.effectSetting3 = 1;
  effect.kindFlag13 = 1;
  effect.effectSetting2 = 1;
  effect.effectSetting4 = 4;
  effect.repeatCount = v.next();
  effect.duration = v.real();
  effect.kindFlag12 = 1;
  // Elements of a braced initializer list are evaluated left to right, so the two parameters get
  // consecutive counter values in order.
  effect.kindParams12 = {v.next(), v.next()};
  effect.kindParam11 = v.next();
  effect.kindMode11 = 2;
  for (int& word : effect.kindParams19) word = v.next();
  effect.rotateAxis = 5;
  for (ValueTrack& track : effect.tracks) fillTrack(track, v);
  for (PathPoint& point : effect.points) {
    point.x = v.real();
    point.y = v.real();
    point.accel = v.real();
    point.time = v.real();
    point.pointFlag = v.next();
  }
  effect.effectText1 = v.text("effect text 1 ");
  effect.active = 0;
  return effect;
}

// cloneCount is the piece count, which matches the pieceCount given to the owning object. Every
// duration and span, every extra and all eleven colour and motion blocks take counter values.
void fillClone(EffectRecord& clone, int pieces, Values& v) {
  clone.cloneCount = pieces;
  clone.cloneFromSelf = 1;
  clone.pieceReverseOrder = 1;
  clone.hideToSceneEnd = 1;
  clone.cloneSetting1 = 1;
  for (float* word : {&clone.pathDuration, &clone.scaleDuration, &clone.skewDuration,
                      &clone.rotateDuration, &clone.opacityDuration, &clone.colourDuration,
                      &clone.lightnessDuration, &clone.pathSpan, &clone.scaleSpan,
                      &clone.cloneSpan3, &clone.rotateSpan, &clone.opacitySpan,
                      &clone.cloneSpan6, &clone.cloneSpan7})
    *word = v.real();
  for (int& word : clone.cloneExtras) word = v.next();
  for (CloneBlock* block : {&clone.redBlock, &clone.greenBlock, &clone.blueBlock,
                            &clone.opacityBlock, &clone.xBlock, &clone.yBlock, &clone.scaleXBlock,
                            &clone.scaleYBlock, &clone.rotateBlock, &clone.spinBlock,
                            &clone.colourBlock})
    fillBlock(*block, v);
}

// The event is named after its effect plus " Event" and shares the effect's scene name. eventFlag
// is set to 0 and trigger to 1.
void addEvent(Model& model, const EffectRecord& effect, Values& v) {
  EventRecord& event = *model.createEvent(effect.name + " Event");
  event.effectName = effect.name;
  event.movieName = "Full Movie";
  event.sceneName = effect.sceneName;
  event.eventFlag = 0;
  event.trigger = 1;
  event.startTime = v.real();
  event.eventSetting1 = v.next();
}

void addEffects(Model& model, Values& v) {
  const char* owners[] = {"Clip Art", "Text", "Picture", "Link", "Files"};
  int owner = 0;
  // There are fourteen kinds. Their owners cycle through five objects: kind 0 goes to Clip Art, 1
  // to Text, 3 to Picture, 4 to Link, 5 to Files, and kind 8 starts over at Clip Art. The "Group"
  // object never owns an effect.
  for (int kind : {0, 1, 3, 4, 5, 8, 9, 10, 11, 12, 13, 15, 19, 20}) {
    EffectRecord& effect = addEffect(model, "Effect " + std::to_string(kind), owners[owner], kind, v);
    owner = (owner + 1) % 5;
    addEvent(model, effect, v);
  }
  // The two clone effects differ in piece count (5 for Text, 3 for Picture) and in colour and
  // rotate modes. Only the first gets an event.
  EffectRecord& clone = addEffect(model, "Clone", "Text", EffectKind::clone, v);
  fillClone(clone, 5, v);
  clone.pieceColourMode = 1;
  clone.piecePath = 1;
  clone.pieceOpacity = 1;
  clone.pieceScale = 1;
  clone.pieceRotateMode = 2;
  addEvent(model, clone, v);
  EffectRecord& other = addEffect(model, "Clone 2", "Picture", EffectKind::clone, v);
  fillClone(other, 3, v);
  other.pieceColourMode = 2;
  other.pieceRotateMode = 1;
}

void addActions(Model& model, Values& v) {
  // There is one action in "Scene Image" and one in "Overlay". Both target "Scene Gradient" and
  // take their own counter values.
  for (const char* scene : {"Scene Image", "Overlay"}) {
    ActionRecord& action = *model.createAction(std::string("Action in ") + scene);
    action.movieName = "Full Movie";
    action.sceneName = scene;
    action.actionKind = 6;
    action.seconds = v.real();
    action.url = "http://example.org/page";
    action.actionText3 = v.text("action text 3 ");
    action.actionText4 = v.text("action text 4 ");
    action.target = "Scene Gradient";
    action.targetWindow = "_top";
    action.delay = v.real();
    action.seconds2 = v.real();
    action.actionSetting3 = v.next();
    action.andPlay = 0;
    action.actionFlag = 0;
  }
}

}  // namespace

void buildFullModel(Model& model) {
  Values v;
  fillMovie(*model.createMovie("Full Movie"), v);
  // storedMovieWord is a fixed number and does not advance the counter. The movie comes first
  // because addScenes points the movie at the overlay scene.
  model.storedMovieWord = 4242;
  addScenes(model, v);
  addObjects(model, v);
  addEffects(model, v);
  addActions(model, v);
}

}  // namespace vimbel::test
