// Exports, as whole runs: the built-in Slide Show (468 x 60) to GIF, WebM and
// an HTML5 banner, and a 640 x 480 movie of 300 frames to the same. Each
// export runs in a child process, so that its peak memory (peak_rss_MiB) is
// its own: 300 and 1200 frames of the long movie should need the same. And
// the HTML5 banner runtime's time per frame in headless Chromium for the long
// movie.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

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

// 640 x 480 at 24 frames a second: twelve coloured squares circling over a striped background.
std::shared_ptr<const player::Movie> longMovie(int frames) {
  test::MovieWriter w(640, 480, 24);
  for (int stripe = 0; stripe < 8; ++stripe) {
    w.place(static_cast<std::uint16_t>(1 + stripe), w.rectangle(80, 480, SwfColour(30 * stripe, 90, 200 - 20 * stripe)),
            test::translation(stripe * 80, 0));
  }
  std::vector<std::uint16_t> squares;
  for (int i = 0; i < 12; ++i) squares.push_back(w.rectangle(60, 60, SwfColour(255 - 20 * i, 20 * i, 128)));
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

// Kinds: 0 GIF, 1 WebM, 2 HTML5 banner.
constexpr const char* kindLabels[] = {"GIF", "WebM", "HTML5"};

ExportRequest requestFor(int kind, const fs::path& folder) {
  constexpr ExportKind kinds[] = {ExportKind::gif, ExportKind::video, ExportKind::html5};
  constexpr const char* names[] = {"out.gif", "out.webm", "out.zip"};
  ExportRequest request;
  request.kind = kinds[kind];
  request.target = folder / names[kind];
  return request;
}

void runExports(benchmark::State& state, const std::shared_ptr<const player::Movie>& movie, int kind) {
  const fs::path folder = scratchFolder();
  double peak = 0;
  for (auto _ : state) peak = exportInChild(movie, requestFor(kind, folder));
  state.counters["peak_rss_MiB"] = peak;
  state.counters["frames"] = static_cast<double>(movie->frames.size());
  state.SetLabel(kindLabels[kind]);
  fs::remove_all(folder);
}

void BM_ExportSlideShow(benchmark::State& state) {
  static const auto movie = slideShow();
  runExports(state, movie, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ExportSlideShow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(2);

// Args: kind, frames.
void BM_ExportLongMovie(benchmark::State& state) {
  runExports(state, longMovie(static_cast<int>(state.range(1))), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ExportLongMovie)
    ->Args({0, 300})
    ->Args({1, 300})
    ->Args({1, 1200})
    ->Args({2, 300})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The banner runtime in headless Chromium: milliseconds per frame drawn
// (ms_per_frame), the long movie's 300 frames; the time of the whole run
// includes starting the browser.
void BM_Html5RuntimeLongMovie(benchmark::State& state) {
  const fs::path folder = scratchFolder();
  Html5Options options;
  options.playback.stopAfterSeconds = 0;
  if (!exportHtml5(longMovie(300), folder / "banner", options, nullptr).ok()) {
    state.SkipWithError("the export failed");
    return;
  }
  const std::string command = "VIMBEL_SWF_TOOLS='" VIMBEL_SWF_TOOLS "' node '" VIMBEL_SOURCE_DIR
                              "/bench/export/banner-frame-time.js' '" + (folder / "banner").string() + "' 300 24";
  double msPerFrame = -1;
  for (auto _ : state) {
    FILE* run = popen(command.c_str(), "r");
    if (run == nullptr || std::fscanf(run, "%lf", &msPerFrame) != 1) msPerFrame = -1;
    if (run != nullptr) pclose(run);
  }
  if (msPerFrame < 0) state.SkipWithError("the browser run failed");
  state.counters["ms_per_frame"] = msPerFrame;
  fs::remove_all(folder);
}
BENCHMARK(BM_Html5RuntimeLongMovie)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vimbel::exporting
