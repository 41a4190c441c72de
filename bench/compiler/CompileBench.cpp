// Compiles movies of growing size: scenes, objects with effects, and length
// at 30 frames per second. A compile should be linear in frames times the
// objects on stage: the time per object-frame stays flat as either grows,
// and linear in the number of scenes.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/SilentUi.h"
#include "compiler/CompileMovie.h"
#include "compiler/SceneFrames.h"
#include "model/Kinds.h"
#include "support/KeptOutput.h"
#include "swf/SwfShape.h"

namespace vimbel {
namespace {

const std::string movieName = "M";

EffectRecord* addEffect(Model& model, ObjectRecord& object, const std::string& role, int kind,
                        float start) {
  EffectRecord* effect = model.createEffect(object.name + role);
  effect->movieName = movieName;
  effect->objectName = object.name;
  effect->sceneName = object.sceneName;
  effect->effectKind = kind;
  effect->pattern = 1;
  effect->repeatCount = 1000;
  EventRecord* event = model.createEvent(effect->name + " Event");
  event->movieName = movieName;
  event->effectName = effect->name;
  event->sceneName = object.sceneName;
  event->startTime = start;
  return effect;
}

// Every object moves back and forth on a straight path while it turns and
// fades, so that it changes on nearly every frame.
void buildModel(Model& model, int scenes, int objects, int seconds) {
  MovieRecord* movie = model.createMovie("M");
  movie->frameRate = 30;
  movie->includeInactive = 0;
  for (int s = 0; s < scenes; ++s) {
    SceneRecord* scene = model.createScene("Scene " + std::to_string(s));
    scene->movieName = movieName;
    scene->duration = static_cast<float>(seconds) / static_cast<float>(scenes);
    for (int o = s; o < objects; o += scenes) {
      ObjectRecord* object = model.createObject("Object " + std::to_string(o));
      object->movieName = movieName;
      object->sceneName = scene->name;
      object->objectKind() = ObjectKind::rectangle;
      EffectRecord* path = addEffect(model, *object, " Path", EffectKind::straightPath, 0.0f);
      path->points[0] = {static_cast<float>(o), 10, 1, 1.5f};
      path->points[1] = {300, static_cast<float>(200 - o), 0, 0};
      EffectRecord* rotate = addEffect(model, *object, " Rotate", EffectKind::rotate, 0.2f);
      rotate->rotateAxis = 6;
      for (int t : {trackRotateA, trackRotateB}) rotate->tracks[t] = {0, 90, 360, 1, -1, 1, 0, 1};
      EffectRecord* opacity = addEffect(model, *object, " Opacity", EffectKind::opacity, 0.5f);
      opacity->tracks[trackOpacity] = {100, 20, 100, 0, 0, 0.7f, 0.1f, 0.7f};
    }
  }
}

// The character builders are not what is measured: every object gets a bare shape.
void giveShapes(CompileContext& context) {
  for (ObjectEntry& entry : context.index.objects()) {
    auto shape = std::make_unique<SwfShape>(context.swf.characterIds().take(), SwfRect(-200, -200, 200, 200));
    shape->addSolidFill(SwfColour(0, 0, 255, 255));
    shape->closeStyles();
    shape->addRecord(SwfEndShape{});
    entry.characterId = shape->characterId();
    context.addTag(std::move(shape));
  }
}

void compileMovieOfSize(benchmark::State& state) {
  const int scenes = static_cast<int>(state.range(0));
  const int objects = static_cast<int>(state.range(1));
  const int seconds = static_cast<int>(state.range(2));
  SilentUi ui;
  RandomSource random(1);
  CompileSettings settings;
  Model model;
  buildModel(model, scenes, objects, seconds);
  int frames = 0;
  std::size_t tags = 0;
  for (auto _ : state) {
    CompileContext context(model, settings, ui, random);
    if (!prepareMovie(context, "M")) {
      state.SkipWithError("the movie was not built");
      break;
    }
    giveShapes(context);
    compileSceneFrames(context);
    frames = context.run.currentFrame;
    tags = context.swf.tags().size();
    if (bench::keepingOutputs()) {
      std::ostringstream bytes;
      if (context.swf.writeTo(bytes, context.movie->width * 20, context.movie->height * 20, context.frameRate()))
        bench::keepOutputOnce("compile-" + std::to_string(scenes) + "-" + std::to_string(objects) + "-" +
                                  std::to_string(seconds) + ".swf",
                              bytes.str());
    }
  }
  const double iterations = static_cast<double>(state.iterations());
  const auto perUnit = benchmark::Counter::kIsRate | benchmark::Counter::kInvert;
  state.counters["frames"] = frames;
  state.counters["tags"] = static_cast<double>(tags);
  state.counters["per_frame"] = benchmark::Counter(frames * iterations, perUnit);
  // An object is on stage in its own scene only.
  state.counters["per_object_frame"] =
      benchmark::Counter(static_cast<double>(frames) * objects / scenes * iterations, perUnit);
  state.counters["per_object"] = benchmark::Counter(objects * iterations, perUnit);
}

BENCHMARK(compileMovieOfSize)
    ->ArgNames({"scenes", "objects", "seconds"})
    // Growing length.
    ->Args({1, 50, 10})->Args({1, 50, 20})->Args({1, 50, 40})->Args({1, 50, 80})->Args({1, 50, 120})
    // Growing number of objects.
    ->Args({1, 10, 30})->Args({1, 25, 30})->Args({1, 50, 30})->Args({1, 100, 30})->Args({1, 200, 30})
    // Growing number of scenes over the same objects and length.
    ->Args({1, 200, 60})->Args({5, 200, 60})->Args({10, 200, 60})->Args({20, 200, 60})
    // The largest movie.
    ->Args({20, 200, 120})
    ->Unit(benchmark::kMillisecond);

// Many short scenes (a tenth of a second each) with one object apiece: the
// time per scene must stay flat as their number grows.
BENCHMARK(compileMovieOfSize)
    ->Name("compileManyScenes")
    ->ArgNames({"scenes", "objects", "seconds"})
    ->Args({100, 100, 10})->Args({1000, 1000, 100})->Args({10000, 10000, 1000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vimbel
