#pragma once
// The one entry of every export (the command line's and the editors' Export
// dialog): PNG frames into a folder, an animated GIF, a video or an HTML5 banner.

#include <filesystem>
#include <memory>
#include <vector>

#include "export/ExportOutcome.h"
#include "export/GifExport.h"
#include "export/html5/Html5Export.h"
#include "player/Movie.h"
#include "player/PngExport.h"

namespace vimbel::exporting {

enum class ExportKind { pngFrames, gif, video, html5 };

struct ExportRequest {
  ExportKind kind = ExportKind::pngFrames;
  std::filesystem::path target;  // the folder of PNG frames, the GIF or video file, the banner's ZIP file or folder
  std::vector<int> frames;       // PNG frames (ascending, from 1); empty: every frame
  int pngLevel = player::fastPngLevel;
  GifOptions gif;
  Html5Options html5;
};

ExportOutcome exportMovie(const std::shared_ptr<const player::Movie>& movie, const ExportRequest& request,
                          const ExportProgress& progress);

}  // namespace vimbel::exporting
