#pragma once
// Everything one compile reads and builds, handed to every worker: the model
// and settings it was given, the Ui for messages, the random source, the SWF
// movie being filled, the per-compile indexes and caches. Nothing of it
// outlives the compile, so compiles never depend on each other.

#include <memory>
#include <vector>

#include "compiler/CompileIndex.h"
#include "compiler/CompileSettings.h"
#include "compiler/MovieRun.h"
#include "compiler/objects/FontCache.h"
#include "compiler/objects/ShapeCache.h"
#include "model/FileValueBounds.h"
#include "model/Model.h"
#include "platform/RandomSource.h"
#include "platform/Ui.h"
#include "swf/SwfMovie.h"

namespace vimbel {

inline constexpr int previewMode = 0;  // any other mode publishes

class CompileContext {
 public:
  CompileContext(Model& model, const CompileSettings& settings, Ui& ui, RandomSource& random)
      : model(model), settings(settings), ui(ui), random(random) {}
  CompileContext(const CompileContext&) = delete;
  CompileContext& operator=(const CompileContext&) = delete;

  Model& model;
  const CompileSettings& settings;
  Ui& ui;
  RandomSource& random;

  int mode = previewMode;
  int editorKind = 0;
  MovieRecord* movie = nullptr;  // the movie being compiled
  MovieRun run;                  // what the compile works out for it
  SceneEntry* overlay = nullptr;  // its overlay scene, if it has one
  SwfMovie swf;
  CompileIndex index;
  ShapeCache shapeCache;
  FontCache fonts;

  // The movie's frame rate as the compile uses it: 1..255, the range of the
  // SWF header, so that a damaged movie file cannot divide by zero.
  int frameRate() const;
  // The movie's size in pixels, within the bounds of a value read from a file.
  int movieWidth() const { return boundedPixels(movie->width); }
  int movieHeight() const { return boundedPixels(movie->height); }
  bool includeInactive() const { return movie != nullptr && movie->includeInactive == 1; }
  // Whether a record with this active flag takes part in the compile.
  bool takesPart(int active) const { return active == 1 || includeInactive(); }

  // Appends a tag to the movie, following what it does to the display list.
  void addTag(std::unique_ptr<SwfTag> tag);
  // Whether something is shown at the depth now.
  bool depthTaken(int depth) const;

 private:
  std::vector<bool> takenDepths_ = std::vector<bool>(65536);
};

}  // namespace vimbel
