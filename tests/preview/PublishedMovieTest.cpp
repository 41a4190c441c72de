/*
 * Tests reading back a published SWF. readPublishedMovie takes the byte count, frame count and
 * rate from the file. publishedMovieText reports the size in KB and the length in seconds to one
 * decimal. bannerLimitWarning names whichever of the 150 KB and 30 second limits is exceeded. The
 * last test checks that the publish dialog reads the file its publisher wrote.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Settings.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "preview/PublishDialog.h"
#include "preview/PublishedMovie.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

// An uncompressed SWF header (a 15-bit rectangle, as a 468 x 60 movie has)
// with that rate and frame count, padded to the given size.
void writeSwf(const std::string& path, int frames, int frameRate, std::size_t bytes) {
  std::string swf = {'F', 'W', 'S', 4, 0, 0, 0, 0, 0x78, 0, 0x05, 0x7d, 0, 0, 0, 0x17, 0x70};
  // A zero byte and the rate byte come before the frame count, which is stored low byte first.
  swf += {0, static_cast<char>(frameRate), static_cast<char>(frames & 0xff), static_cast<char>(frames >> 8)};
  // Padding sets the file length that the reader reports as its size.
  swf.resize(bytes, '\0');
  std::ofstream(path, std::ios::binary) << swf;
}

TEST(PublishedMovieTest, SizeAndLengthFromTheFileAndTheBannerLimits) {
  struct Case {
    int frames;
    int frameRate;
    std::size_t bytes;
    const char* text;
    const char* warning;
  };
  // Worked examples: 12800 / 1024 = 12.5 KB and 45 / 10 = 4.5 s. The limits are inclusive, so
  // exactly 150 KB and 30.0 s pass while one more byte or frame warns. 10 frames at 12 per second
  // print as 0.8.
  const Case cases[] = {
      {45, 10, 12800, "SWF file: 12.5 KB.  Movie length: 4.5 seconds.", ""},
      {300, 10, 150 * 1024, "SWF file: 150.0 KB.  Movie length: 30.0 seconds.", ""},
      {301, 10, 2048, "SWF file: 2.0 KB.  Movie length: 30.1 seconds.",
       "This banner is longer than 30 seconds, which many ad networks refuse."},
      {10, 12, 150 * 1024 + 1, "SWF file: 150.0 KB.  Movie length: 0.8 seconds.",
       "This banner is larger than 150 KB, which many ad networks refuse."},
      {1000, 20, 200 * 1024, "SWF file: 200.0 KB.  Movie length: 50.0 seconds.",
       "This banner is larger than 150 KB and longer than 30 seconds, which many ad networks refuse."},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    const std::string path = (dir / "movie.swf").string();
    writeSwf(path, c.frames, c.frameRate, c.bytes);
    const std::optional<PublishedMovie> movie = readPublishedMovie(path);
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->frames, c.frames);
    EXPECT_EQ(publishedMovieText(*movie), c.text);
    EXPECT_EQ(bannerLimitWarning(*movie), c.warning);
  }
}

TEST(PublishedMovieTest, NothingForAMissingOrForeignFile) {
  test::TempDir dir;
  // A missing file, a non-SWF file and a bare three-byte signature all give no result.
  EXPECT_FALSE(readPublishedMovie((dir / "none.swf").string()));
  std::ofstream((dir / "page.html").string()) << "<html></html>";
  EXPECT_FALSE(readPublishedMovie((dir / "page.html").string()));
  std::ofstream((dir / "short.swf").string()) << "FWS";
  EXPECT_FALSE(readPublishedMovie((dir / "short.swf").string()));
}

// The dialog reads the SWF the publisher wrote; only a banner is warned of
// limits, and the publish goes through all the same.
TEST(PublishedMovieTest, ThePublishDialogTellsOfTheSwfItWrote) {
  for (const int kind : {EditorKind::banner, EditorKind::text}) {
    test::TempDir dir;
    Model model;
    model.createMovie("Movie");
    Settings settings;
    test::RecordingUi ui;
    auto publisher = [&](int, const std::string&, int) {
      // The publisher writes a 160 KB, 40 second movie, which is over both banner limits.
      writeSwf((dir / "big.swf").string(), 400, 10, 160 * 1024);
      return true;
    };
    std::optional<PublishDialog> dialog = PublishDialog::open(model, settings, ui, publisher, "Movie", kind);
    ASSERT_TRUE(dialog);
    // Nothing is read before publishing.
    EXPECT_FALSE(dialog->published());
    dialog->fields.publishName = "big";
    dialog->fields.publishFolder = dir.path().string();
    EXPECT_TRUE(dialog->publish());
    ASSERT_TRUE(dialog->published());
    EXPECT_EQ(dialog->published()->bytes, 160u * 1024);
    // Only the banner kind gets a warning, and the publish still succeeds with the completion
    // notice either way.
    EXPECT_EQ(dialog->limitWarning().empty(), kind != EditorKind::banner);
    EXPECT_EQ(ui.texts("notice"), std::vector<std::string>{"Publish Completed"});
  }
}

}  // namespace
}  // namespace vimbel
