/*
 * Implements the export command, which turns a movie file or an SWF file into PNG frames, an
 * animated GIF, a video or an HTML5 banner. exportRequest checks every option and builds the
 * request before any input is touched, so usage mistakes exit with status 2 without compiling
 * anything. loadInput then yields a compiled movie: an SWF is read directly, while a movie file
 * goes through CommandSession, is published as SWF into a ScratchFolder and is read back. The
 * input's loop setting is copied into the request, and exportMovie writes the outputs, whose paths
 * go to stdout.
 */
#include "cli/ExportCommand.h"

#include <stdlib.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>

#include "cli/CommandSession.h"
#include "cli/ExitStatus.h"
#include "cli/FrameList.h"
#include "export/ExportMovie.h"
#include "export/VideoExport.h"
#include "model/Model.h"
#include "player/SwfReader.h"
#include "preview/PublishSettings.h"

namespace vimbel::cli {

namespace {

// The longest an HTML5 banner may be asked to play before it stops, in seconds.
constexpr int maxStopAfterSeconds = 3600;

// A whole-number option value within least..most, such as "30" for 0..3600.
std::optional<int> parseWholeNumber(const std::string& text, int least, int most) {
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars refuses an empty text, a leading '+' or a space, and a value that overflows int.
  // The end check refuses trailing text: "12s" stops at 's' and is refused.
  if (status != std::errc() || end != text.data() + text.size() || value < least || value > most) {
    return std::nullopt;
  }
  return value;
}

// The HTML5 banner's options, checked; the problem in words otherwise.
std::optional<exporting::Html5Options> html5Options(const CommandArguments& parsed, std::string& problem) {
  exporting::Html5Options options;
  if (const auto text = parsed.option("--stop-after")) {
    const auto seconds = parseWholeNumber(*text, 0, maxStopAfterSeconds);
    if (!seconds) {
      problem = "--stop-after wants a whole number of seconds from 0 to " + std::to_string(maxStopAfterSeconds);
      return std::nullopt;
    }
    options.playback.stopAfterSeconds = *seconds;
  }
  // --backup-jpeg only chooses the format of --backup's image, so alone it is a usage problem
  // rather than being ignored.
  const bool jpeg = parsed.option("--backup-jpeg").has_value();
  if (const auto text = parsed.option("--backup")) {
    const auto frame = parseWholeNumber(*text, 1, std::numeric_limits<int>::max());
    if (!frame) {
      problem = "--backup wants a frame number from 1";
      return std::nullopt;
    }
    // PNG unless --backup-jpeg was given as well.
    options.backup = exporting::BackupImage{*frame, jpeg ? exporting::BackupFormat::jpeg : exporting::BackupFormat::png};
  } else if (jpeg) {
    problem = "--backup-jpeg goes with --backup";
    return std::nullopt;
  }
  return options;
}

// What the command line asks for, checked; the problem in words otherwise.
std::optional<exporting::ExportRequest> exportRequest(const CommandArguments& parsed, std::string& problem) {
  const bool sharedPalette = parsed.option("--shared-palette").has_value();
  exporting::ExportRequest request;
  const auto png = parsed.option("--png");
  const auto gif = parsed.option("--gif");
  const auto video = parsed.option("--video");
  const auto html5 = parsed.option("--html5");
  // Exactly one output option; none or two are both refused.
  if ((png ? 1 : 0) + (gif ? 1 : 0) + (video ? 1 : 0) + (html5 ? 1 : 0) != 1) {
    problem = "give one of --png, --gif, --video and --html5";
    return std::nullopt;
  }
  // Options that belong to another output are refused before any value is parsed, so a misplaced
  // option is reported as such even when its value is also bad.
  if ((parsed.option("--frames") || parsed.option("--png-level")) && !png) {
    problem = "--frames and --png-level go with --png";
    return std::nullopt;
  }
  if (sharedPalette && !gif) {
    problem = "--shared-palette goes with --gif";
    return std::nullopt;
  }
  if ((parsed.option("--stop-after") || parsed.option("--backup") || parsed.option("--backup-jpeg")) && !html5) {
    problem = "--stop-after, --backup and --backup-jpeg go with --html5";
    return std::nullopt;
  }
  if (png) {
    request.kind = exporting::ExportKind::pngFrames;
    request.target = *png;
  } else if (gif) {
    request.kind = exporting::ExportKind::gif;
    request.target = *gif;
  } else if (html5) {
    request.kind = exporting::ExportKind::html5;
    request.target = *html5;
    // Banner options are parsed only for --html5. Any problem text is already set by html5Options.
    const auto options = html5Options(parsed, problem);
    if (!options) return std::nullopt;
    request.html5 = *options;
  } else {
    request.kind = exporting::ExportKind::video;
    request.target = *video;
    // The video container is taken from the target's name, so a wrong ending is caught here
    // instead of after compiling.
    if (!exporting::videoFormatOf(request.target)) {
      problem = "the video file's name must end in .webm or .mp4";
      return std::nullopt;
    }
  }
  if (const auto text = parsed.option("--frames")) {
    const auto frames = parseFrameList(*text);
    if (!frames) {
      problem = "--frames wants frame numbers from 1 and ranges such as 10-20, separated by commas";
      return std::nullopt;
    }
    // The set gives the frames in ascending order with duplicates gone: "9,1-3,2" becomes 1, 2, 3,
    // 9.
    request.frames.assign(frames->begin(), frames->end());
  }
  if (const auto text = parsed.option("--png-level")) {
    const auto level = parseWholeNumber(*text, 0, player::maxPngLevel);
    if (!level) {
      problem = "--png-level wants a whole number from 0 to 9";
      return std::nullopt;
    }
    request.pngLevel = *level;
  }
  // Stays false for every output but GIF, since the option was refused without --gif.
  request.gif.sharedPalette = sharedPalette;
  return request;
}

// A folder of its own for the SWF file a movie file compiles to; removed with it.
class ScratchFolder {
 public:
  // mkdtemp replaces the XXXXXX in place with a unique name and creates the folder. On failure
  // path_ stays empty, which path().empty() tells callers.
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vimbel-export-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // Takes the compiled SWF with it. The error_code form keeps a destructor from throwing when
    // removal fails.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The movie of a movie file, compiled as publish compiles it, and whether it loops.
struct CompiledMovie {
  std::shared_ptr<const player::Movie> movie;
  // True unless a movie file's publish settings say otherwise; an SWF read directly always loops.
  bool loop = true;
};

std::optional<CompiledMovie> compileMovieFile(const std::string& path, bool quiet, std::ostream& err) {
  CommandSession session(quiet);
  const EditorMovie loaded = session.loadMovie(path);
  // The movie is loaded and refused before the install folder is opened, so a bad file creates
  // nothing.
  if (loaded.movie == nullptr || !session.openInstallFolder()) return std::nullopt;
  const MovieRecord* movie = loaded.movie;
  // The loop setting is read before the compile, from the movie's HTML publish settings, where 1
  // means looping.
  const bool loop = publishSettingsOf(*movie).htmlLoop == 1;
  const std::string movieName = movie->name;
  // The scratch folder lives until this function returns. The SWF file is therefore read back into
  // memory before the folder and file are removed.
  ScratchFolder scratch;
  if (scratch.path().empty()) {
    err << messagePrefix << "Error: no temporary folder could be made for the compiled movie\n";
    return std::nullopt;
  }
  // The publish writes into the scratch folder instead of the user's publish folder, while the
  // movie record's own name is still passed to previewOrPublish below.
  session.settings.publishFolderPath = scratch.path().string();
  session.model.currentMovieName = "movie";
  const PreviewResult result = previewOrPublish(session.services(), publishSwf, movieName, loaded.editorKind);
  if (!result.allWritten) return std::nullopt;
  // The first written file is taken as the SWF that publishSwf produced.
  player::SwfReadResult read = player::readSwfFile(result.writtenFiles.front());
  if (!read.movie) {
    err << messagePrefix << "Error: " << read.error << "\n";
    return std::nullopt;
  }
  return CompiledMovie{std::move(read.movie), loop};
}

std::optional<CompiledMovie> loadInput(const std::string& path, bool quiet, std::ostream& err) {
  // Movie files are told from SWF files by their name only.
  if (isMovieFileName(path)) return compileMovieFile(path, quiet, err);
  player::SwfReadResult read = player::readSwfFile(path);
  if (!read.movie) {
    err << messagePrefix << "Error: " << read.error << "\n";
    return std::nullopt;
  }
  return CompiledMovie{std::move(read.movie), true};
}

}  // namespace

const CommandSpec exportCommand{
    "export",
    "MOVIE_OR_SWF",
    "Plays the movie as the player window does and writes its frames: as PNG files\n"
    "DIR/frame-0001.png and so on, as an animated GIF, or as a video (VP9 in WebM,\n"
    "H.264 in MP4) at the movie's frame rate; or writes it as an HTML5 banner that\n"
    "ad networks accept. Give one of --png, --gif, --video and --html5.\n"
    "A movie file (.tv1, .tv2, .tv3, .tvr) is compiled first as publish compiles it;\n"
    "an SWF file is played as it is. Prints the paths written.\n"
    "\n"
    "  --png DIR          every frame, or those of --frames, into the folder\n"
    "  --frames LIST      frame numbers and ranges from 1, such as 1,5,9 or 10-20\n"
    "  --png-level N      PNG compression from 0 (none) to 9 (smallest); default 1\n"
    "  --gif FILE         an animated GIF, looping as the movie's loop setting says\n"
    "  --shared-palette   one GIF palette for all frames instead of one per frame\n"
    "  --video FILE       a .webm or .mp4 video\n"
    "  --html5 OUT        an HTML5 banner: OUT.zip, or a folder of the same files\n"
    "  --stop-after S     the banner stops for good after S seconds (default 30);\n"
    "                     0 plays on as the movie's loop setting says\n"
    "  --backup FRAME     also a still back-up image of that frame beside OUT, PNG\n"
    "  --backup-jpeg      the back-up image as JPEG\n"
    "  -q, --quiet        print errors only\n",
    {{"--png", 0, "DIR"},
     {"--frames", 0, "LIST"},
     {"--png-level", 0, "N"},
     {"--gif", 0, "FILE"},
     {"--shared-palette"},
     {"--video", 0, "FILE"},
     {"--html5", 0, "OUT"},
     {"--stop-after", 0, "S"},
     {"--backup", 0, "FRAME"},
     {"--backup-jpeg"}},
    runExportCommand};

int runExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const CommandArguments parsed = parseCommandArguments(exportCommand, args, out, err);
  // Set when parsing already answered, such as for help or a malformed command line; its status is
  // returned as it is.
  if (parsed.finished) return *parsed.finished;
  std::string problem;
  auto request = exportRequest(parsed, problem);
  if (!request) return usageError(exportCommand, problem, err);

  // Reached only with a valid request, so compiling is never spent on a command that would be
  // refused.
  const auto input = loadInput(parsed.operands[0], parsed.quiet, err);
  if (!input) return exitFailure;
  // Both the GIF and the banner follow the input's loop setting. The --stop-after value still
  // bounds the banner's playing time.
  request->gif.loop = input->loop;
  request->html5.playback.loop = input->loop;
  const exporting::ExportOutcome outcome = exporting::exportMovie(input->movie, *request, nullptr);
  if (!outcome.ok()) {
    err << messagePrefix << "Error: " << outcome.error << "\n";
    return exitFailure;
  }
  // Paths go to stdout, one per line, even when quiet, so scripts can read them. Notices and
  // warnings go to stderr and are dropped by --quiet, while errors above are always printed.
  for (const std::string& path : outcome.writtenFiles) out << path << "\n";
  if (!parsed.quiet) {
    for (const std::string& note : outcome.notes) err << messagePrefix << "Notice: " << note << "\n";
    for (const std::string& warning : outcome.warnings) err << messagePrefix << "Warning: " << warning << "\n";
  }
  return exitSuccess;
}

int runExportCommand(const std::vector<std::string>& args) { return runExportCommand(args, std::cout, std::cerr); }

}  // namespace vimbel::cli
