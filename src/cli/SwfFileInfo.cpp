/*
 * Reads an SWF file with the player's reader and turns what it holds into an InfoReport. The
 * report holds header values, the number of frames actually read, the protected flag and one
 * nested report per tag code with its count. If the reader cannot read the file, the report is not
 * built and the reader's message goes to the caller.
 */
#include "cli/SwfFileInfo.h"

#include "player/SwfReader.h"

namespace vimbel::cli {

namespace {

// Codes missing from this table are shown as "Tag " followed by the number, so a code with no name
// here still appears in the list.
std::string tagName(int code) {
  switch (code) {
    case 0: return "End";
    case 1: return "ShowFrame";
    case 2: return "DefineShape";
    case 9: return "SetBackgroundColor";
    case 12: return "DoAction";
    case 14: return "DefineSound";
    case 17: return "DefineButtonSound";
    case 21: return "DefineBitsJPEG2";
    case 22: return "DefineShape2";
    case 24: return "Protect";
    case 26: return "PlaceObject2";
    case 28: return "RemoveObject2";
    case 32: return "DefineShape3";
    case 34: return "DefineButton2";
    case 36: return "DefineBitsLossless2";
    default: return "Tag " + std::to_string(code);
  }
}

}  // namespace

std::optional<InfoReport> swfFileInfo(const std::string& path, std::string& error) {
  const player::SwfReadResult read = player::readSwfFile(path);
  // When the reader yields no movie, error receives the reader's own message, and the caller gets
  // nothing.
  if (!read.movie) {
    error = read.error;
    return std::nullopt;
  }
  const player::Movie& movie = *read.movie;
  InfoReport report;
  report.add("file", path);
  report.add("kind", std::string("SWF movie"));
  report.add("version", static_cast<long long>(movie.version));
  report.add("width", static_cast<long long>(movie.stageWidthPixels()));
  report.add("height", static_cast<long long>(movie.stageHeightPixels()));
  report.add("frame rate", movie.frameRate);
  // The header's frame count is shown beside the size of the frames list the reader built, so the
  // two can be compared when they differ.
  report.add("frames", static_cast<long long>(movie.headerFrameCount));
  report.add("frames shown", static_cast<long long>(movie.frames.size()));
  report.add("protected", movie.isProtected);
  std::vector<InfoReport> tags;
  // Each distinct tag code read becomes one entry, listed in the iteration order of tagCounts.
  for (const auto& [code, count] : movie.tagCounts) {
    InfoReport tag;
    tag.add("tag", tagName(code));
    tag.add("code", static_cast<long long>(code));
    tag.add("count", static_cast<long long>(count));
    tags.push_back(std::move(tag));
  }
  report.add("tags", std::move(tags));
  return report;
}

}  // namespace vimbel::cli
