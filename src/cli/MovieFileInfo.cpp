/*
 * Collects what the info command reports about a movie file: scenes with a total length, objects
 * and the pictures the movie names, with whether each exists. The movie is loaded into a Model of
 * its own, without a CommandSession, and the install folder is only located, never opened.
 * sceneReports also returns the length in seconds that movieFileInfo turns into a frame count.
 */
#include "cli/MovieFileInfo.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/InstallFolder.h"
#include "compiler/Truncate.h"
#include "compiler/images/PictureFile.h"
#include "files/EditorMovieFile.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "platform/RandomSource.h"

namespace vimbel::cli {

namespace {

// Every picture file the movie names, in the order it names them, once each.
std::vector<std::string> namedPictures(const Model& model) {
  std::vector<std::string> pictures;
  std::set<std::string> seen;
  const auto name = [&](const std::string& path) {
    // Empty paths are skipped, and a path named twice is listed only at its first place.
    if (!path.empty() && seen.insert(path).second) pictures.push_back(path);
  };
  // Scene backgrounds come first, then each object's looks, then its sequence files.
  for (const SceneRecord& scene : model.scenes()) name(scene.backgroundImageFile);
  for (const ObjectRecord& object : model.objects()) {
    for (const ObjectLook& look : object.looks) name(look.imageFile);
    if (object.objectKind() != ObjectKind::imageSequence) continue;
    // A sequence given by its first and last file names only those two, not the files between.
    if (object.sequenceSource != 0) {
      name(object.firstImageFile);
      name(object.lastImageFile);
    } else {
      // The count is clamped to the stored list, so a negative count or one past the list's end
      // never indexes outside it.
      const int count = std::clamp(object.imageCount, 0, static_cast<int>(object.imageFiles.size()));
      for (int i = 0; i < count; ++i) name(object.imageFiles[static_cast<std::size_t>(i)]);
    }
  }
  return pictures;
}

std::vector<InfoReport> sceneReports(const Model& model, float& seconds) {
  std::vector<InfoReport> scenes;
  seconds = 0.0f;
  for (const SceneRecord& scene : model.scenes()) {
    InfoReport report;
    report.add("name", scene.name);
    report.add("duration", static_cast<double>(scene.duration));
    report.add("transition", static_cast<double>(scene.transitionTime));
    report.add("overlay", scene.isOverlay != 0);
    scenes.push_back(std::move(report));
    // Only scenes that are neither overlays nor attached add to the length. Scenes of 5+1 and 3+0
    // seconds beside an overlay give 9 seconds.
    if (scene.isOverlay == 0 && scene.isAttached == 0) seconds += scene.duration + scene.transitionTime;
  }
  return scenes;
}

std::vector<InfoReport> pictureReports(const Model& model) {
  // Only the path is computed, so nothing is created even when the folder is missing.
  const auto install = installFolderPath(InstallEnvironment::ofProcess());
  std::vector<InfoReport> pictures;
  for (const std::string& path : namedPictures(model)) {
    std::error_code error;
    InfoReport report;
    report.add("path", path);
    // With no install path, an empty folder is passed to resolveImagePath. The error_code form
    // makes a file that cannot be checked count as not found instead of throwing.
    report.add("found", std::filesystem::is_regular_file(resolveImagePath(install.value_or(""), path), error));
    pictures.push_back(std::move(report));
  }
  return pictures;
}

}  // namespace

std::optional<InfoReport> movieFileInfo(const std::string& path, Ui& ui) {
  Model model;
  RandomSource random;
  // A damaged file is refused, as the other commands refuse it.
  const EditorMovie loaded = loadEditorMovie(path, DamagedMovieFile::refuse, model, random, ui);
  if (loaded.movie == nullptr) return std::nullopt;
  const MovieRecord& movie = *loaded.movie;
  float seconds = 0.0f;
  // Scenes are reported first because their total gives the length and frame count below.
  std::vector<InfoReport> scenes = sceneReports(model, seconds);
  InfoReport report;
  report.add("file", path);
  report.add("kind", editorName(loaded.editorKind) + " movie");
  report.add("width", static_cast<long long>(movie.width));
  report.add("height", static_cast<long long>(movie.height));
  report.add("frame rate", static_cast<long long>(movie.frameRate));
  report.add("length", static_cast<double>(seconds));
  // The frame count comes from the summed seconds at the movie's frame rate, not from a count
  // stored in the file.
  report.add("frames", static_cast<long long>(secondsToFrames(movie.frameRate, seconds)));
  report.add("objects", static_cast<long long>(model.objects().size()));
  report.add("scenes", std::move(scenes));
  report.add("pictures", pictureReports(model));
  return report;
}

}  // namespace vimbel::cli
