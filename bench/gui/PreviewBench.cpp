// The player window on Qt's offscreen platform:
//   PreviewToFirstFrame: from the Preview command (compile, files written) to
//     the first frame painted in the player window, for the Text editor's
//     default movie and each built-in movie;
//   Playback640x480: the Text editor's default movie made 640 x 480 and played
//     in real time for two seconds; the counter cpu_share is the process's CPU
//     time over the wall-clock time.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <ctime>
#include <filesystem>

#include "app/InstallFolder.h"
#include "app/Settings.h"
#include "app/StderrUi.h"
#include "editors/ResizeMovie.h"
#include "editors/text/TextDialogFields.h"
#include "editors/text/TextMovie.h"
#include "files/MovieFile.h"
#include "files/Relink.h"
#include "gui/PlayerWindow.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "platform/RandomSource.h"

namespace vimbel::gui {
namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "gui_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A private install folder, filled from the installation data like a first start.
struct Program {
  Program() {
    folder = std::filesystem::temp_directory_path() / "vimbel-gui-bench";
    InstallEnvironment environment = InstallEnvironment::ofProcess();
    environment.vimbelHome = folder.string();
    initSettings(settings, model, ui, environment);
  }
  ~Program() { std::filesystem::remove_all(folder); }

  // First, so that the application exists before the player window is made.
  QApplication& app = application();
  std::filesystem::path folder;
  Model model;
  Settings settings;
  StderrUi ui;
  RandomSource random{1};
  PreviewServices services{model, settings, ui, random};
  PlayerWindow window{ui};
};

struct BenchMovie {
  const char* file;  // a built-in movie, or null for the Text editor's default movie
  int editorKind;
};

const BenchMovie movies[] = {{nullptr, EditorKind::text},
                             {"a-caveman.tv1", EditorKind::animation},
                             {"a-wakebrd.tv1", EditorKind::animation},
                             {"b-slides.tv2", EditorKind::banner}};

// The movie's name in the model.
std::string loadMovie(Program& program, const BenchMovie& movie) {
  program.model.clear();
  if (movie.file == nullptr) {
    TextDialogFields fields;
    buildDefaultTextMovie(program.model, fields);
    return textMovieName;
  }
  const std::filesystem::path path = program.folder / "Resources" / "Tavro Movies" / movie.file;
  MovieRecord* loaded = loadMovieFile(path.string(), program.model, program.random);
  relinkModel(program.model);
  return loaded ? loaded->name : std::string();
}

void PreviewToFirstFrame(benchmark::State& state) {
  Program program;
  const BenchMovie& movie = movies[state.range(0)];
  state.SetLabel(movie.file ? movie.file : "Text editor default movie");
  const std::string name = loadMovie(program, movie);
  bool painted = false;
  program.window.movieView().onFramePainted = [&painted] { painted = true; };
  for (auto _ : state) {
    painted = false;
    const PreviewResult result = previewOrPublish(program.services, previewType, name, movie.editorKind);
    if (!result.player) {
      state.SkipWithError("the preview wrote no movie");
      break;
    }
    program.window.showMovie(*result.player);
    // The window paints when the event loop gets to its update.
    for (int round = 0; round < 100 && !painted; ++round) QApplication::processEvents();
    if (!painted) {
      state.SkipWithError("no frame was painted");
      break;
    }
  }
}
BENCHMARK(PreviewToFirstFrame)->DenseRange(0, std::size(movies) - 1)->Unit(benchmark::kMillisecond);

double processCpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void Playback640x480(benchmark::State& state) {
  Program program;
  const std::string name = loadMovie(program, movies[0]);
  rescaleModel(program.model, MovieSize{320, 240}, MovieSize{640, 480});
  MovieRecord* movie = program.model.findMovie(name);
  movie->width = movie->htmlWidth = 640;
  movie->height = movie->htmlHeight = 480;
  const PreviewResult result = previewOrPublish(program.services, previewType, name, EditorKind::text);
  if (!result.player) {
    state.SkipWithError("the preview wrote no movie");
    return;
  }
  int frames = 0;
  program.window.movieView().onFramePainted = [&frames] { ++frames; };
  for (auto _ : state) {
    frames = 0;
    program.window.showMovie(*result.player);
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    while (wall.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    state.counters["cpu_share"] = (processCpuSeconds() - cpuBefore) / (static_cast<double>(wall.elapsed()) / 1000.0);
    state.counters["frames_painted_per_s"] = frames / (static_cast<double>(wall.elapsed()) / 1000.0);
    state.counters["movie_frame_rate"] = program.window.player().frameRate();
  }
}
BENCHMARK(Playback640x480)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vimbel::gui
