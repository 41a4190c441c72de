// Every reader of an outside file on a file that is not there, or is a folder:
// nothing read, and only the JPEG header probe tells the user (the picture
// choosers show its words; the compile's readers leave it to the caller).

#include <gtest/gtest.h>

#include <functional>

#include "readers/GifReader.h"
#include "readers/JpegHeaderProbe.h"
#include "readers/JpegReader.h"
#include "readers/WavReader.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

// Whether the reader read something, and the texts it gave for the user.
struct Outcome {
  bool read = false;
  std::vector<std::string> texts;
};

template <typename Result>
Outcome outcomeOf(const Result& result) {
  Outcome outcome{static_cast<bool>(result), {}};
  for (const ReaderMessage& message : result.messages) outcome.texts.push_back(message.text);
  return outcome;
}

TEST(Readers, MissingFilesAndFoldersAreNothing) {
  test::TempDir dir;
  SwfCharacterIds ids;
  struct Case {
    const char* reader;
    std::function<Outcome(const std::filesystem::path&)> read;
    bool tellsTheUser;
  };
  const Case cases[] = {
      {"GIF", [&](const auto& path) { return outcomeOf(readGifFile(ids, path, 0, 0, 0, 0)); }, false},
      {"JPEG", [&](const auto& path) { return outcomeOf(readJpegFile(ids, path)); }, false},
      {"JPEG header", [](const auto& path) { return outcomeOf(probeJpegHeader(path)); }, true},
      {"WAV", [&](const auto& path) { return outcomeOf(readWavFile(ids, path, 2)); }, false},
  };
  for (const Case& c : cases) {
    for (const std::filesystem::path& path : {dir / "missing.file", dir.path()}) {
      const Outcome outcome = c.read(path);
      EXPECT_FALSE(outcome.read) << c.reader << " " << path;
      if (!c.tellsTheUser) {
        EXPECT_TRUE(outcome.texts.empty()) << c.reader << " " << path;
      }
    }
  }
  EXPECT_EQ(ids.take(), 1) << "a reader that read nothing took an id";
  const std::vector<std::string> cannotOpen = {"JPEG :\nCan't open " + (dir / "missing.file").string() + "\n"};
  EXPECT_EQ(outcomeOf(probeJpegHeader(dir / "missing.file")).texts, cannotOpen);
}

}  // namespace
}  // namespace vimbel
