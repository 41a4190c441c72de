/*
 * Drives a whole compile. prepareMovie resets the run state, picks the movie and fixes its compile
 * order. It then sets the output window, depths and timeline, writes the opening tags and defines
 * the objects. buildMovie adds the scene frames, and writeMovie saves the tag list. The order of
 * those steps matters because each step reads what the earlier ones worked out in the context.
 */
#include "compiler/CompileMovie.h"

#include "compiler/CompileOrder.h"
#include "compiler/DepthAllocation.h"
#include "compiler/ObjectDefinitions.h"
#include "compiler/ResetRunState.h"
#include "compiler/SceneFrames.h"
#include "compiler/Timeline.h"
#include "swf/SwfFrameTags.h"

namespace vimbel {

namespace {

void startSwfMovie(CompileContext& context) {
  const MovieRecord& movie = *context.movie;
  // The protect tag is appended before the background colour whenever the movie asks for it.
  if (movie.protect == 1) context.addTag(std::make_unique<SwfProtect>());
  context.addTag(std::make_unique<SwfSetBackgroundColor>(
      SwfColour(movie.backgroundRed, movie.backgroundGreen, movie.backgroundBlue)));
}

}  // namespace

bool prepareMovie(CompileContext& context, std::string_view movieName) {
  resetRunState(context.model);
  prepareCompileOrder(context, movieName);
  // When no movie matches the name, nothing else runs and no tags are added.
  if (context.movie == nullptr) return false;
  // Only a preview saves the model first, and only when the autosave setting is present.
  if (context.settings.autosave && context.mode == previewMode) context.settings.autosave(context.model);
  setOutputWindow(context);
  markCloneTargets(context);
  allocateDepths(context);
  layOutTimeline(context);
  startSwfMovie(context);
  defineObjects(context);
  // The time cursor and frame counter restart at zero so that compileSceneFrames begins at the
  // movie's first frame.
  context.run.timeCursor = 0.0f;
  context.run.currentFrame = 0;
  return true;
}

bool buildMovie(CompileContext& context, std::string_view movieName) {
  if (!prepareMovie(context, movieName)) return false;
  compileSceneFrames(context);
  return true;
}

std::filesystem::path outputPath(const CompileContext& context) {
  const CompileSettings& settings = context.settings;
  // A preview goes to the install folder under the preview file name, and a publish goes to the
  // publish folder as the publish name plus ".swf".
  if (context.mode == previewMode) return settings.installDirectory / settings.previewFileName;
  return settings.publishFolder / (settings.publishName + ".swf");
}

bool compileMovie(Model& model, const CompileSettings& settings, Ui& ui, RandomSource& random,
                  int mode, std::string_view movieName, int editorKind) {
  CompileContext context(model, settings, ui, random);
  context.mode = mode;
  context.editorKind = editorKind;
  // The file is written only when the build succeeded.
  return buildMovie(context, movieName) && writeMovie(context);
}

bool writeMovie(const CompileContext& context) {
  // An overfull movie is refused before any file is touched, so an earlier output file stays as it
  // was.
  if (context.swf.overfull()) {
    context.ui.notice("The movie has more shapes, pictures, buttons and sounds than an SWF file can "
                      "number (65535).  Nothing was written.");
    return false;
  }
  // The stage size is given in twips, at 20 per pixel, so a 550-pixel width becomes 11000.
  return context.swf.writeFile(outputPath(context), context.movieWidth() * 20, context.movieHeight() * 20,
                               context.frameRate());
}

}  // namespace vimbel
