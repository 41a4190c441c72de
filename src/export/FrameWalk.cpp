/*
 * Runs one player through the movie and renders only the requested frames, handing each picture to
 * the sink in turn. Progress is counted from span.doneBefore toward span.total, so that several
 * walks can share one bar.
 */
#include "export/FrameWalk.h"

#include <numeric>

#include "player/Player.h"

namespace vimbel::exporting {

ExportOutcome walkFrames(const std::shared_ptr<const player::Movie>& movie, const std::vector<int>& frames,
                         const ProgressSpan& span, const FrameSink& sink) {
  player::Player player;
  player.load(movie);
  // A freshly loaded player shows frame 1; shown follows the player forward, which is why the
  // frames must ascend.
  int shown = 1;
  int done = span.doneBefore;
  for (const int frame : frames) {
    // For frames {1, 3}, no tick comes before the first picture and two ticks come before the
    // second.
    for (; shown < frame; ++shown) player.tick();
    const QImage picture = player.renderImage(1.0);
    if (picture.isNull()) return ExportOutcome::failure("The movie's frames are too large to draw.");
    std::string error;
    if (!sink(picture, frame, error)) return ExportOutcome::failure(error);
    ++done;
    // done continues from doneBefore, so a second walk starting at n first reports n + 1.
    if (span.progress && !span.progress(done, span.total)) return ExportOutcome::cancelled();
  }
  return {};
}

std::vector<int> allFrames(const player::Movie& movie) {
  std::vector<int> frames(movie.frames.size());
  // A movie of three frames gives {1, 2, 3}.
  std::iota(frames.begin(), frames.end(), 1);
  return frames;
}

}  // namespace vimbel::exporting
