/*
 * Holds the Export dialog's fields and runs the export from them. The constructor and chooseKind
 * build the target from a base name plus the kind's extension or folder suffix, and browse
 * replaces the target with the user's pick. exportMovie checks the target, reads the compiled
 * movie at source_.swfPath, builds an ExportRequest from the fields and the source's loop setting,
 * and hands it to exporting::exportMovie. A failure is shown through ui_.error and returned; a
 * written export shows a notice carrying its notes and warnings.
 */
#include "export/ExportDialog.h"

#include <filesystem>
#include <utility>

#include "export/VideoExport.h"
#include "player/SwfReader.h"

namespace vimbel::exporting {

namespace fs = std::filesystem;

namespace {

// Appended to the base to name a folder of PNG frames, and stripped off again by targetBase when
// the kind changes.
const char* const pngFolderSuffix = " frames";

// The target without what its kind adds: the extension of a file, the
// suffix of a folder of frames.
std::string targetBase(const ExportFields& fields) {
  std::string target = fields.target;
  // For the file kinds the extension is dropped: "/x/clip.gif" gives "/x/clip".
  if (fields.kind != ExportKind::pngFrames) return fs::path(target).replace_extension().string();
  const std::string suffix = pngFolderSuffix;
  // The strict comparison keeps a target that is only " frames" instead of emptying it; "/x/clip
  // frames" becomes "/x/clip".
  if (target.size() > suffix.size() && target.ends_with(suffix)) target.resize(target.size() - suffix.size());
  return target;
}

std::string targetOfKind(const std::string& base, ExportKind kind, const std::string& previousTarget) {
  switch (kind) {
    case ExportKind::pngFrames: return base + pngFolderSuffix;
    case ExportKind::gif: return base + ".gif";
    // A video keeps .mp4 only when the previous target ended in .mp4; otherwise, including the
    // constructor's empty previous target, it gets .webm.
    case ExportKind::video: return base + (fs::path(previousTarget).extension() == ".mp4" ? ".mp4" : ".webm");
    case ExportKind::html5: return base + ".zip";
  }
  // Reached only by a value outside the four enumerators; the base is returned with nothing added.
  return base;
}

FileDialogRequest fileRequestOf(const ExportFields& fields) {
  const fs::path target(fields.target);
  FileDialogRequest request;
  request.title = "Export";
  request.initialFolder = target.parent_path().string();
  request.initialName = target.filename().string();
  if (fields.kind == ExportKind::gif) {
    request.filters = {{"Animated GIF (*.gif)", "*.gif"}};
    request.defaultExtension = "gif";
  } else if (fields.kind == ExportKind::html5) {
    request.filters = {{"HTML5 Banner (*.zip)", "*.zip"}};
    request.defaultExtension = "zip";
  } else {
    // Only the video kind reaches this branch from browse; both video extensions are offered, with
    // .webm as the default.
    request.filters = {{"WebM Video (*.webm)", "*.webm"}, {"MP4 Video (*.mp4)", "*.mp4"}};
    request.defaultExtension = "webm";
  }
  return request;
}

}  // namespace

const char* const ExportDialog::completedText = "Export Completed";

ExportDialog::ExportDialog(ExportSource source, Ui& ui) : source_(std::move(source)), ui_(ui) {
  // The kind starts as the field default, gif, so the first target is the suggested path with
  // ".gif" added.
  fields.target = targetOfKind(source_.suggestedPath, fields.kind, {});
}

void ExportDialog::chooseKind(ExportKind kind) {
  // An empty target falls back to the suggested path; otherwise the current name is kept, so
  // switching "/x/clip.gif" to video gives "/x/clip.webm".
  const std::string base = fields.target.empty() ? source_.suggestedPath : targetBase(fields);
  // Captured before the kind changes because targetOfKind reads its extension to keep .mp4.
  const std::string previous = fields.target;
  fields.kind = kind;
  fields.target = targetOfKind(base, kind, previous);
}

void ExportDialog::browse() {
  const std::optional<std::string> chosen =
      fields.kind == ExportKind::pngFrames
          ? ui_.chooseFolder("Export Frames To", fs::path(fields.target).parent_path().string())
          : ui_.saveFile(fileRequestOf(fields));
  // A cancelled picker returns nothing, and the target stays as it was.
  if (chosen) fields.target = *chosen;
}

std::optional<std::string> ExportDialog::targetProblem() const {
  if (fields.target.empty()) return "Choose where to export the movie.";
  // A video target that videoFormatOf rejects is refused before the movie file is read.
  if (fields.kind == ExportKind::video && !videoFormatOf(fields.target)) {
    return "A video is written as a .webm or an .mp4 file.";
  }
  return std::nullopt;
}

ExportOutcome ExportDialog::exportMovie(const ExportProgress& progress) {
  // Each failure is both shown to the user and returned, so the caller need not report it again.
  const auto fail = [this](const std::string& problem) {
    ui_.error(problem);
    return ExportOutcome::failure(problem);
  };
  if (const auto problem = targetProblem()) return fail(*problem);
  player::SwfReadResult read = player::readSwfFile(source_.swfPath);
  if (!read.movie) return fail(read.error);
  ExportRequest request;
  request.kind = fields.kind;
  request.target = fields.target;
  request.gif = GifOptions{fields.sharedPalette, source_.loop};
  // With bannerStops off, 0 seconds is passed along with the loop setting.
  request.html5.playback = {source_.loop, fields.bannerStops ? fields.bannerSeconds : 0};
  // Without a back-up image, request.html5.backup keeps its default.
  if (fields.backupImage) request.html5.backup = BackupImage{fields.backupFrame, fields.backupFormat};
  const ExportOutcome outcome = exporting::exportMovie(read.movie, request, progress);
  // A cancelled outcome falls through and is returned without any message.
  if (outcome.status == ExportOutcome::Status::failed) return fail(outcome.error);
  if (outcome.ok()) {
    std::string text = completedText;
    for (const auto* told : {&outcome.notes, &outcome.warnings}) {
      // Notes come before warnings; the first follows the heading after a blank line and later
      // ones follow two spaces, giving "Export Completed\n\nA.  B".
      for (const std::string& note : *told) text += (text == completedText ? "\n\n" : "  ") + note;
    }
    ui_.notice(text);
  }
  return outcome;
}

}  // namespace vimbel::exporting
