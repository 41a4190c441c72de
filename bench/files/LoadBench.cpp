// Loads movie files of growing size: scenes of ten objects, each object with
// an effect and its event. A load should be linear in the records: the time
// per object stays flat as the file grows.

#include <benchmark/benchmark.h>

#include <string>

#include "files/MovieFile.h"
#include "model/Kinds.h"

namespace vimbel {
namespace {

std::string movieFileOf(int objects) {
  Model model;
  MovieRecord* movie = model.createMovie("M");
  SceneRecord* scene = nullptr;
  for (int o = 0; o < objects; ++o) {
    if (o % 10 == 0) {
      scene = model.createScene("Scene " + std::to_string(o / 10));
      scene->movieName = "M";
    }
    ObjectRecord* object = model.createObject("Object " + std::to_string(o));
    object->movieName = "M";
    object->sceneName = scene->name;
    EffectRecord* effect = model.createEffect(object->name + " Path");
    effect->movieName = "M";
    effect->objectName = object->name;
    effect->sceneName = scene->name;
    effect->effectKind = EffectKind::straightPath;
    EventRecord* event = model.createEvent(effect->name + " Event");
    event->movieName = "M";
    event->effectName = effect->name;
    event->sceneName = scene->name;
  }
  return movieFileBytes(model, *movie);
}

void loadMovieOfSize(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  const std::string bytes = movieFileOf(objects);
  RandomSource random(1);
  for (auto _ : state) {
    Model model;
    benchmark::DoNotOptimize(loadMovieBytes(bytes, model, random));
  }
  state.counters["per_object"] = benchmark::Counter(
      objects * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(loadMovieOfSize)->ArgName("objects")->Arg(100)->Arg(800)->Arg(6400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vimbel
