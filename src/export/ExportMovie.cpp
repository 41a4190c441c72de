/*
 * Sends an export request to the writer for its kind, passing the shared movie and the progress
 * callback through unchanged.
 */
#include "export/ExportMovie.h"

#include "export/FrameWalk.h"
#include "export/PngFrames.h"
#include "export/VideoExport.h"

namespace vimbel::exporting {

ExportOutcome exportMovie(const std::shared_ptr<const player::Movie>& movie, const ExportRequest& request,
                          const ExportProgress& progress) {
  switch (request.kind) {
    case ExportKind::pngFrames:
      // An empty frame list means every frame, from 1 to the movie's frame count.
      return exportPngFrames(movie, request.target, request.frames.empty() ? allFrames(*movie) : request.frames,
                             request.pngLevel, progress);
    case ExportKind::gif:
      return exportGif(movie, request.target, request.gif, progress);
    case ExportKind::video:
      // The format comes from the target name, so a name that videoFormatOf rejects fails here for
      // callers that skip the dialog's check.
      if (const auto format = videoFormatOf(request.target)) return exportVideo(movie, request.target, *format, progress);
      return ExportOutcome::failure("A video file's name ends in .webm or .mp4: " + request.target.string());
    case ExportKind::html5:
      return exportHtml5(movie, request.target, request.html5, progress);
  }
  // Reached only by a kind value outside the four enumerators.
  return ExportOutcome::failure("Unknown kind of export.");
}

}  // namespace vimbel::exporting
