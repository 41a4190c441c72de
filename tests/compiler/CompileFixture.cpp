/*
 * Implements the compiler test fixture. Helper methods add effects and events to the fixture's
 * model for movie "M". prepare() builds a new CompileContext, runs prepareMovie and gives every
 * indexed object a red square character. compileFrames() then compiles the frames into that same
 * context's SWF, and the query methods read the tags it holds. TearDown writes the compiled movie
 * out whenever a context and a movie exist.
 */
#include "CompileFixture.h"

#include <sstream>

#include "compiler/CompileMovie.h"
#include "compiler/SceneFrames.h"
#include "model/Kinds.h"
#include "support/ExternalTool.h"
#include "swf/SwfShape.h"

namespace vimbel::test {

namespace {

// A 400-unit square centred on the origin. The style change moves the pen to (-200, -200) and
// selects fill 1, the single solid fill added. The four edges then go right, down, left and up,
// closing the outline at its start.
int addSquare(CompileContext& context) {
  // The id comes from the SWF's own id allocator, so each square gets a new character id.
  auto shape = std::make_unique<SwfShape>(context.swf.characterIds().take(), SwfRect(-200, -200, 200, 200));
  shape->addSolidFill(SwfColour(255, 0, 0, 255));
  shape->closeStyles();
  SwfStyleChange start;
  start.hasFill1 = start.hasMove = true;
  start.fill1Index = 1;
  start.moveX = start.moveY = -200;
  shape->addRecord(start);
  shape->addRecord(SwfStraightEdge{400, 0});
  shape->addRecord(SwfStraightEdge{0, 400});
  shape->addRecord(SwfStraightEdge{-400, 0});
  shape->addRecord(SwfStraightEdge{0, -400});
  shape->addRecord(SwfEndShape{});
  // The id is read before the move, since shape is null afterwards.
  const int id = shape->characterId();
  context.addTag(std::move(shape));
  return id;
}

void giveCharacters(CompileContext& context) {
  for (ObjectEntry& entry : context.index.objects()) {
    switch (entry.object->objectKind()) {
      case ObjectKind::imageSequence:
        // An image sequence gets three entries, one per new square, at consecutive depths starting
        // at depth2.
        for (int i = 0; i < 3; ++i)
          entry.sequenceImages.push_back({2, addSquare(context), entry.depth2 + i});
        break;
      // A link button's square goes in buttonCharacterId, not characterId.
      case ObjectKind::linkButton: entry.buttonCharacterId = addSquare(context); break;
      case ObjectKind::nothing: break;
      default: entry.characterId = addSquare(context); break;
    }
  }
}

}  // namespace

// Every compile resolves installed files against the temporary directory.
CompileFixture::CompileFixture() { settings.installDirectory = dir.path(); }

EffectRecord* CompileFixture::addEffect(const std::string& name, ObjectRecord* object, int kind) {
  EffectRecord* effect = model.createEffect(name);
  // The effect belongs to movie "M" and takes the object's scene.
  effect->movieName = "M";
  effect->objectName = object->name;
  effect->sceneName = object->sceneName;
  effect->effectKind = kind;
  return effect;
}

EventRecord* CompileFixture::addEvent(EffectRecord* effect, float startTime) {
  // The event is named from the effect, so a second event on one effect repeats the name.
  EventRecord* event = model.createEvent(effect->name + " Event");
  event->movieName = "M";
  event->effectName = effect->name;
  event->sceneName = effect->sceneName;
  event->startTime = startTime;
  return event;
}

EffectRecord* CompileFixture::standAt(ObjectRecord* object, float x, float y) {
  // The path is named after the object with " Path" added.
  EffectRecord* path = addEffect(object->name + " Path", object, EffectKind::stationaryPath);
  path->points[0].x = x;
  path->points[0].y = y;
  addEvent(path, 0.0f);
  return path;
}

CompileContext& CompileFixture::compile(int editorKind) {
  prepare(editorKind);
  compileFrames();
  return *context;
}

CompileContext& CompileFixture::prepare(int editorKind) {
  // A new context replaces the previous one, so each prepare starts from the model as it stands.
  context = std::make_unique<CompileContext>(model, settings, ui, random);
  context->editorKind = editorKind;
  // EXPECT rather than ASSERT, so a failed prepare still lets the test go on and report more.
  EXPECT_TRUE(prepareMovie(*context, "M"));
  giveCharacters(*context);
  return *context;
}

void CompileFixture::TearDown() {
  // Nothing is kept when no compile ran or the fixture has no movie.
  if (!context || movie == nullptr) return;
  std::ostringstream bytes;
  // Pixel sizes are multiplied by 20 to give twips. The file is kept only if writing succeeded.
  if (context->swf.writeTo(bytes, movie->width * 20, movie->height * 20, context->frameRate()))
    keepOutput("compiled.swf", bytes.str());
}

void CompileFixture::compileFrames() { compileSceneFrames(*context); }

void CompileFixture::expectParses(const std::string& fileName) {
  const auto path = dir / fileName;
  ASSERT_TRUE(context->swf.writeFile(path, movie->width * 20, movie->height * 20,
                                     context->frameRate()));
  const ToolResult result = swfParse(path);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The count must be followed directly by "}", so it has to be the last key of its JSON object.
  EXPECT_NE(result.out.find("\"frameCount\":" + std::to_string(showFrames()) + "}"),
            std::string::npos)
      << result.out.substr(0, 300);
}

ObjectEntry& CompileFixture::compiled(const ObjectRecord* object) const {
  ObjectEntry* entry = context->index.object(object);
  EXPECT_NE(entry, nullptr);
  return *entry;
}

SceneEntry& CompileFixture::compiled(const SceneRecord* scene) const {
  SceneEntry* entry = context->index.scene(scene);
  EXPECT_NE(entry, nullptr);
  return *entry;
}

int CompileFixture::showFrames() const {
  int count = 0;
  // Each frame-end tag counts as one shown frame.
  for (const auto& tag : context->swf.tags()) count += tag->isFrameEnd() ? 1 : 0;
  return count;
}

std::vector<const SwfPlaceObject2*> CompileFixture::placements() const {
  std::vector<const SwfPlaceObject2*> found;
  for (const auto& tag : context->swf.tags()) {
    // Tags of any other type are skipped by the dynamic_cast.
    if (const auto* place = dynamic_cast<const SwfPlaceObject2*>(tag.get())) found.push_back(place);
  }
  return found;
}

std::vector<const SwfPlaceObject2*> CompileFixture::placementsAt(int depth) const {
  std::vector<const SwfPlaceObject2*> found;
  for (const auto* place : placements()) {
    // Filters placements() by depth, keeping tag order.
    if (place->depth == depth) found.push_back(place);
  }
  return found;
}

std::vector<int> CompileFixture::removedDepths() const {
  std::vector<int> depths;
  for (const auto& tag : context->swf.tags()) {
    // Collects the depth of every removal tag, in order, duplicates included.
    if (const auto* remove = dynamic_cast<const SwfRemoveObject2*>(tag.get()))
      depths.push_back(remove->depth);
  }
  return depths;
}

}  // namespace vimbel::test
