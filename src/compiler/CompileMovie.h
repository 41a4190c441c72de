#pragma once
// The movie compiler's entry: turns the model's movie into one SWF file.

#include <filesystem>
#include <string_view>

#include "compiler/CompileContext.h"

namespace vimbel {

// Compiles the movie named `movieName` (the last match, letter case ignored)
// for a preview (mode 0) or a publish (any other mode) from the given editor
// (EditorKind; the Animation editor ends each scene a frame earlier). Writes
// the SWF file to the install folder under the preview file name, or to the
// publish folder under the publish name, overwriting it. False when there is
// no such movie or the file cannot be written (see writeMovie). The caller
// sets the movie's `wholeMovie` and `includeInactive` first.
[[nodiscard]] bool compileMovie(Model& model, const CompileSettings& settings, Ui& ui, RandomSource& random,
                                int mode, std::string_view movieName, int editorKind);

// Everything up to the finished tag list in context.swf, without writing a
// file; context.mode and context.editorKind say how. False when there is no
// such movie. It is prepareMovie followed by compileSceneFrames (SceneFrames.h).
[[nodiscard]] bool buildMovie(CompileContext& context, std::string_view movieName);

// Everything before the first frame: the compile order and times, the output
// window, the depths, the movie's first tags and the objects' characters.
[[nodiscard]] bool prepareMovie(CompileContext& context, std::string_view movieName);

// Writes the built movie to its output path; false when it cannot be written,
// or, with a notice, when it has more characters than an SWF file can number.
[[nodiscard]] bool writeMovie(const CompileContext& context);

// Where the compile writes its SWF file.
std::filesystem::path outputPath(const CompileContext& context);

}  // namespace vimbel
