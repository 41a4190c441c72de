/*
 * Reads the size, frame count and frame rate of an uncompressed SWF file and turns them into the
 * Publish dialog's text and banner warning. The reader reads only the fixed header, whose length
 * depends on the rectangle's bit width, and takes the byte size from the file system.
 */
#include "preview/PublishedMovie.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace vimbel {

namespace {

// The signature, version and length (8 bytes), then a rectangle of at most
// 5 + 4 x 31 bits (17 bytes), the rate and the count (4 bytes).
constexpr std::size_t longestHeader = 8 + 17 + 4;

std::string kilobytes(std::uintmax_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(bytes) / 1024.0);
  return text;
}

std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f seconds", value);
  return text;
}

}  // namespace

std::optional<PublishedMovie> readPublishedMovie(const std::string& swfPath) {
  std::ifstream file(swfPath, std::ios::binary);
  std::vector<unsigned char> header(longestHeader);
  file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
  // Nine bytes reach the rectangle's width field. "FWS" marks the uncompressed form, so a
  // compressed file gives nothing.
  if (file.gcount() < 9 || header[0] != 'F' || header[1] != 'W' || header[2] != 'S') return std::nullopt;
  // The top five bits of byte 8 give the field width n, and the rectangle takes 5 + 4n bits. For
  // example, n = 15 gives 65 bits, which rounds up to 9 bytes, so the rate starts at byte 17.
  const std::size_t rectBits = 5 + 4 * static_cast<std::size_t>(header[8] >> 3);
  const std::size_t at = 8 + (rectBits + 7) / 8;
  // The two-byte rate and the two-byte frame count must follow the rectangle within the bytes
  // read.
  if (static_cast<std::size_t>(file.gcount()) < at + 4) return std::nullopt;
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(swfPath, error);
  if (error) return std::nullopt;
  PublishedMovie movie;
  movie.bytes = bytes;
  // Byte at+1 is the whole part and byte at is the fraction, so 0x00 then 0x18 gives 24.0.
  movie.frameRate = header[at + 1] + header[at] / 256.0;  // 8.8 fixed point
  movie.frames = header[at + 2] | header[at + 3] << 8;
  return movie;
}

std::string publishedMovieText(const PublishedMovie& movie) {
  return "SWF file: " + kilobytes(movie.bytes) + ".  Movie length: " + seconds(movie.seconds()) + ".";
}

std::string bannerLimitWarning(const PublishedMovie& movie) {
  const bool tooBig = movie.bytes > bannerByteLimit;
  const bool tooLong = movie.seconds() > bannerSecondsLimit;
  if (!tooBig && !tooLong) return {};
  // A movie of 200 KB and 40 seconds gives "larger than 150 KB and longer than 30 seconds".
  std::string passed = tooBig ? "larger than " + std::to_string(bannerByteLimit / 1024) + " KB" : "";
  if (tooLong)
    passed += (tooBig ? " and " : "") + std::string("longer than ") +
              std::to_string(static_cast<int>(bannerSecondsLimit)) + " seconds";
  return "This banner is " + passed + ", which many ad networks refuse.";
}

}  // namespace vimbel
