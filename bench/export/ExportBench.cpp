// Exports, as whole runs: the built-in Slide Show (468 x 60, 121 frames) to
// GIF and WebM, and a 640 x 480 movie of 300 frames to GIF and WebM. Each
// export runs in a child process, so that its peak memory (peak_rss_MiB) is
// its own: 300 and 1200 frames of the long movie should need the same.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "cli/CommandSession.h"
#include "export/ExportMovie.h"
#include "player/SwfReader.h"
#include "player/TestMovies.h"

namespace vimbel::exporting {
namespace {

namespace fs = std::filesystem;

fs::path scratchFolder() {
  const fs::path folder = fs::temp_directory_path() / ("vimbel-export-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  return folder;
}

std::shared_ptr<const player::Movie> slideShow() {
  cli::CommandSession session(true);
  const EditorMovie loaded = session.loadMovie(VIMBEL_SOURCE_DIR "/data/Resources/Tavro Movies/b-slides.tv2");
  session.openInstallFolder();
  session.settings.publishFolderPath = scratchFolder().string();
  session.model.currentMovieName = "b-slides";
  const PreviewResult result = previewOrPublish(session.services(), publishSwf, loaded.movie->name, loaded.editorKind);
  return player::readSwfFile(result.writtenFiles.front()).movie;
}

// 640 x 480: twelve coloured squares circling over a striped background.
std::shared_ptr<const player::Movie> longMovie(int frames) {
  test::MovieWriter w(640, 480, 24);
  for (int stripe = 0; stripe < 8; ++stripe) {
    w.place(static_cast<std::uint16_t>(1 + stripe), w.rectangle(80, 480, SwfColor(30 * stripe, 90, 200 - 20 * stripe)),
            test::translation(stripe * 80, 0));
  }
  std::vector<std::uint16_t> squares;
  for (int i = 0; i < 12; ++i) squares.push_back(w.rectangle(60, 60, SwfColor(255 - 20 * i, 20 * i, 128)));
  for (int frame = 0; frame < frames; ++frame) {
    for (int i = 0; i < 12; ++i) {
      const double angle = frame * 0.05 + i * 0.52;
      const auto matrix = test::translation(290 + 200 * std::cos(angle), 210 + 180 * std::sin(angle));
      const auto depth = static_cast<std::uint16_t>(20 + i);
      if (frame == 0) {
        w.place(depth, squares[static_cast<std::size_t>(i)], matrix);
      } else {
        w.move(depth, matrix);
      }
    }
    w.showFrame();
  }
  return w.read();
}

// Runs the export in a child process; its peak resident memory in MiB.
double exportInChild(const std::shared_ptr<const player::Movie>& movie, const ExportRequest& request) {
  const pid_t child = fork();
  if (child == 0) _exit(exportMovie(movie, request, nullptr).ok() ? 0 : 1);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? static_cast<double>(usage.ru_maxrss) / 1024.0 : -1.0;
}

ExportRequest requestFor(int kind, const fs::path& folder) {
  ExportRequest request;
  request.kind = kind == 0 ? ExportKind::gif : ExportKind::video;
  request.target = folder / (kind == 0 ? "out.gif" : "out.webm");
  return request;
}

void runExports(benchmark::State& state, const std::shared_ptr<const player::Movie>& movie, int kind) {
  const fs::path folder = scratchFolder();
  double peak = 0;
  for (auto _ : state) peak = exportInChild(movie, requestFor(kind, folder));
  state.counters["peak_rss_MiB"] = peak;
  state.counters["frames"] = static_cast<double>(movie->frames.size());
  state.SetLabel(kind == 0 ? "GIF" : "WebM");
  fs::remove_all(folder);
}

void BM_ExportSlideShow(benchmark::State& state) {
  static const auto movie = slideShow();
  runExports(state, movie, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ExportSlideShow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// Args: kind (0 GIF, 1 WebM), frames.
void BM_ExportLongMovie(benchmark::State& state) {
  runExports(state, longMovie(static_cast<int>(state.range(1))), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ExportLongMovie)
    ->Args({0, 300})
    ->Args({1, 300})
    ->Args({1, 1200})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace vimbel::exporting
