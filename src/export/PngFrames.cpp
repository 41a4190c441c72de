/*
 * Writes each requested frame as its own PNG file: walkFrames hands each picture to a sink that
 * saves it through a PendingFile, so every frame file appears whole or not at all.
 */
#include "export/PngFrames.h"

#include <cstdio>
#include <system_error>

#include "export/FrameWalk.h"
#include "export/PendingFile.h"
#include "player/PngExport.h"

namespace vimbel::exporting {

std::filesystem::path pngFramePath(const std::filesystem::path& folder, int frame) {
  char name[32];
  // %04d pads to at least four digits: frame 7 gives frame-0007.png, and frame 12345 gives
  // frame-12345.png.
  std::snprintf(name, sizeof name, "frame-%04d.png", frame);
  return folder / name;
}

ExportOutcome exportPngFrames(const std::shared_ptr<const player::Movie>& movie, const std::filesystem::path& folder,
                              const std::vector<int>& frames, int level, const ExportProgress& progress) {
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code) return ExportOutcome::failure("Cannot make the folder " + folder.string() + ": " + code.message() + ".");
  std::vector<std::string> written;
  const auto sink = [&](const QImage& picture, int frame, std::string& error) {
    PendingFile file(pngFramePath(folder, frame));
    // Any reason given by savePng or commit is replaced by this message naming the final file.
    if (!player::savePng(picture, file.temporaryPath(), level, error) || !file.commit(error)) {
      error = "Cannot write " + file.finalPath().string() + ".";
      return false;
    }
    written.push_back(file.finalPath().string());
    return true;
  };
  ExportOutcome outcome = walkFrames(movie, frames, {progress, 0, static_cast<int>(frames.size())}, sink);
  // The list is filled only on success; frames committed before a failure stay in the folder.
  if (outcome.ok()) outcome.writtenFiles = std::move(written);
  return outcome;
}

}  // namespace vimbel::exporting
