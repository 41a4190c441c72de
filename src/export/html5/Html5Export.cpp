/*
 * Builds an HTML5 banner package in memory and then writes it. The package holds the page, the
 * runtime script, the movie script and the pictures. The same files are always zipped, and then
 * written either as the ZIP bytes or as a folder of files, with an optional still back-up image
 * beside it. Each write goes to a PendingFile's temporary path and is committed only after its
 * bytes were written. Progress is asked after the package is made and again after the back-up
 * picture; a false answer cancels before anything touches the disk.
 */
#include "export/html5/Html5Export.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "export/FrameWalk.h"
#include "export/PendingFile.h"
#include "export/html5/BannerPage.h"
#include "export/html5/BannerRuntime.h"
#include "export/html5/ZipWriter.h"
#include "player/PngExport.h"

namespace vimbel::exporting {
namespace {

namespace fs = std::filesystem;

// Passed to QImage::save only for a JPEG back-up; a PNG back-up uses player::maxPngLevel instead.
constexpr int backupJpegQuality = 90;

// Copies the characters as they are; no terminating zero is added.
std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Order of the result: index.html, banner.js, the movie script, then the pictures in bannerData's
// order; the ZIP and the folder both follow it.
std::vector<PackageFile> packageFiles(const player::Movie& movie, const fs::path& target,
                                      const BannerPlayback& playback) {
  BannerData data = bannerData(movie, playback);
  // The page takes the target's stem, e.g. "spring" for ads/spring.zip or for the folder
  // ads/spring.
  BannerPageInfo page{target.stem().string(), movie.stageWidthPixels(), movie.stageHeightPixels(), data.clickTag};
  std::vector<PackageFile> files;
  files.push_back({"index.html", bytesOf(bannerPage(page))});
  files.push_back({"banner.js", bytesOf(bannerRuntimeScript())});
  // data is not used again, so its script and pictures are moved out rather than copied.
  files.push_back(std::move(data.script));
  for (PackageFile& picture : data.pictures) files.push_back(std::move(picture));
  return files;
}

bool writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  // trunc empties an existing file before the write.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The state is read after close, so a failed open, write or close all give false.
  return static_cast<bool>(out);
}

bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  PendingFile file(path);
  // On failure the error names the target path, not the temporary one, and commit is never called.
  if (!writeBytes(file.temporaryPath(), bytes)) {
    error = "Cannot write " + path.string() + ".";
    return false;
  }
  return file.commit(error);
}

// The package as a folder; each file in it is written whole or not at all.
bool writeFolder(const fs::path& folder, const std::vector<PackageFile>& files, std::string& error) {
  // Files are written in the package's order, and the first failure stops the loop; files written
  // before it stay on disk.
  for (const PackageFile& file : files) {
    const fs::path path = folder / fs::path(file.name);
    std::error_code code;
    // Names may hold slashes such as "img/3.jpg", so their folders are made first; folders that
    // already exist give no error.
    fs::create_directories(path.parent_path(), code);
    if (code) {
      error = "Cannot make the folder " + path.parent_path().string() + ": " + code.message() + ".";
      return false;
    }
    if (!writeFile(path, file.data, error)) return false;
  }
  return true;
}

// The picture of the back-up frame, or null when drawing it failed (error says why).
QImage backupPicture(const std::shared_ptr<const player::Movie>& movie, int frame, std::string& error) {
  QImage picture;
  // Keeps the last drawn image. Only one frame is walked, so that image is the chosen frame;
  // returning true lets the walk go on.
  const auto keep = [&picture](const QImage& drawn, int, std::string&) {
    picture = drawn;
    return true;
  };
  // Keeps the frame inside the movie, e.g. 0 becomes 1 and 99 in a 24-frame movie becomes 24.
  const int shown = std::clamp(frame, 1, static_cast<int>(movie->frames.size()));
  error = walkFrames(movie, {shown}, {nullptr, 0, 1}, keep).error;
  return picture;
}

bool writeBackup(const QImage& picture, const fs::path& path, BackupFormat format, std::string& error) {
  PendingFile file(path);
  // A PNG back-up goes through player::savePng at the highest level; a JPEG back-up goes through
  // Qt at backupJpegQuality.
  const bool saved = format == BackupFormat::png
                         ? player::savePng(picture, file.temporaryPath(), player::maxPngLevel, error)
                         : picture.save(QString::fromStdString(file.temporaryPath().string()), "JPG",
                                        backupJpegQuality);
  if (!saved) {
    // Replaces anything savePng put in error with this one message naming the final path.
    error = "Cannot write " + path.string() + ".";
    return false;
  }
  return file.commit(error);
}

// Rounds up to whole kilobytes: 1 byte gives "1 KB", 1024 gives "1 KB", 1025 gives "2 KB", 0 gives
// "0 KB".
std::string kilobytes(std::uintmax_t bytes) { return std::to_string((bytes + 1023) / 1024) + " KB"; }

}  // namespace

fs::path backupImagePath(const fs::path& target, BackupFormat format) {
  fs::path path = target;
  // A folder target such as "out/banner/" has no filename, so its parent "out/banner" is used. The
  // image then becomes "out/banner.png" beside the folder rather than inside it.
  if (!path.has_filename()) path = path.parent_path();
  return path.replace_extension(format == BackupFormat::png ? ".png" : ".jpg");
}

ExportOutcome exportHtml5(const std::shared_ptr<const player::Movie>& movie, const fs::path& target,
                          const Html5Options& options, const ExportProgress& progress) {
  // Everything is made before anything is written, so that a cancel leaves nothing behind.
  const int steps = options.backup ? 2 : 1;
  const std::vector<PackageFile> files = packageFiles(*movie, target, options.playback);
  ZipWriter zip;
  for (const PackageFile& file : files) zip.add(file.name, file.data);
  // The ZIP is built even when a folder is written, because its size feeds the note and the size
  // warning.
  const std::vector<std::uint8_t> zipBytes = zip.finish();
  if (progress && !progress(1, steps)) return ExportOutcome::cancelled();
  std::string error;
  QImage backup;
  if (options.backup) {
    backup = backupPicture(movie, options.backup->frame, error);
    // A back-up that cannot be drawn fails the whole export before anything is written.
    if (backup.isNull()) return ExportOutcome::failure(error);
    if (progress && !progress(2, steps)) return ExportOutcome::cancelled();
  }

  // Only an extension exactly equal to ".zip" gives a ZIP file; any other target is written as a
  // folder.
  const bool asZip = target.extension() == ".zip";
  if (!(asZip ? writeFile(target, zipBytes, error) : writeFolder(target, files, error))) {
    return ExportOutcome::failure(error);
  }
  ExportOutcome outcome;
  outcome.writtenFiles.push_back(target.string());
  if (options.backup) {
    const fs::path path = backupImagePath(target, options.backup->format);
    // The package is already on disk by now, so a failed back-up returns failure with the package
    // left in place.
    if (!writeBackup(backup, path, options.backup->format, error)) return ExportOutcome::failure(error);
    outcome.writtenFiles.push_back(path.string());
  }
  outcome.notes.push_back("The HTML5 banner takes " + kilobytes(zipBytes.size()) + " as a ZIP file, in " +
                          std::to_string(files.size()) + " files.");
  // Either limit alone adds the warning, e.g. a 160 KB ZIP of 12 files against the 150 KB limit.
  if (zipBytes.size() > maxBannerBytes || files.size() > maxBannerFiles) {
    outcome.warnings.push_back("Ad networks usually accept HTML5 banners of at most " + kilobytes(maxBannerBytes) +
                            " and " + std::to_string(maxBannerFiles) + " files: this one may be refused.");
  }
  return outcome;
}

}  // namespace vimbel::exporting
