// A movie file from anywhere, loaded and then compiled frame by frame in
// memory: whatever sizes, centres, opacities and times it holds, the compile
// must never overflow, turn a NaN into an integer, crash or run away.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/SilentUi.h"
#include "compiler/CompileContext.h"
#include "compiler/CompileMovie.h"
#include "compiler/SceneFrames.h"
#include "files/MovieFile.h"
#include "files/Relink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vimbel::Model model;
  vimbel::RandomSource random(1);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const vimbel::MovieRecord* movie = vimbel::loadMovieBytes(bytes, model, random);
  if (movie == nullptr) return 0;
  vimbel::relinkModel(model);
  vimbel::SilentUi ui;
  vimbel::CompileSettings settings;
  vimbel::CompileContext context(model, settings, ui, random);
  if (!vimbel::prepareMovie(context, movie->name)) return 0;
  // Movies of up to 65,535 frames are sound but take seconds each; the
  // fuzzer spends its time on many short ones instead.
  if (context.run.totalFrames > 2000) return 0;
  vimbel::compileSceneFrames(context);
  return 0;
}
