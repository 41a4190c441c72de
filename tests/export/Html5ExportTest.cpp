// The HTML5 banner package without a browser: the page's tags, the same
// files in a ZIP and in a folder, JPEG pictures kept byte for byte, the size
// warning, the back-up image and the refusals.

#include <gtest/gtest.h>

#include <random>

#include "export/ExportFixture.h"
#include "export/html5/BannerPage.h"
#include "export/html5/Html5Export.h"
#include "player/TestMovies.h"
#include "support/TestFiles.h"

namespace vimbel::exporting {
namespace {

namespace fs = std::filesystem;

// A 60 x 40 movie of three frames holding one JPEG picture of noise, which
// no compression makes small, of the given size.
std::shared_ptr<const player::Movie> photoMovie(int side, test::Bytes& jpegFile) {
  // The fixed seed 7 makes every run draw the same noise, and so write the same JPEG.
  QImage noise(side, side, QImage::Format_RGB32);
  std::mt19937 random(7);
  for (int y = 0; y < side; ++y) {
    // The mask keeps the 24 red, green and blue bits of each random number.
    for (int x = 0; x < side; ++x) noise.setPixel(x, y, random() & 0xFFFFFF);
  }
  jpegFile = test::encodeJpeg(noise);
  test::MovieWriter w(60, 40, 10);
  const auto photo = w.jpegBitmap(jpegFile);
  // 20 << 16 draws one picture pixel per stage pixel, so a large side makes a large JPEG without
  // changing the 60 x 40 stage.
  w.place(1, w.rectangle(60, 40, SwfFillStyle(SwfBitmapFill{false, photo, SwfMatrix(true, 20 << 16, 20 << 16, true, 0, 0, 0, 0)})));
  for (int frame = 0; frame < 3; ++frame) w.showFrame();
  return w.read();
}

TEST(BannerPage, TellsTheAdSizeAndKeepsTheClickTagInsideItsScript) {
  const std::string page = bannerPage({"a <b> & c", 300, 250, "http://x.test/?a=1&b=\"</script><script>alert(1)//"});
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(page.find("<meta name=\"ad.size\" content=\"width=300,height=250\">"), std::string::npos);
  EXPECT_NE(page.find("<title>a &lt;b&gt; &amp; c</title>"), std::string::npos);
  EXPECT_NE(page.find("<script>var clickTag = \"http://x.test/?a=1\\u0026b=\\\"\\u003c/script\\u003e\\u003cscript"
                      "\\u003ealert(1)//\";</script>"),
            std::string::npos)
      << page;
}

TEST(Html5Export, AZipAndAFolderHoldTheSameFilesWithTheJpegAsItWas) {
  test::TempDir dir;
  test::Bytes jpeg;
  const auto movie = photoMovie(40, jpeg);
  Html5Options options;
  // The back-up is frame 2 as a JPEG. It is written beside the ZIP under the same stem, ad.jpg,
  // and listed after it.
  options.backup = BackupImage{2, BackupFormat::jpeg};
  const ExportOutcome zipped = exportHtml5(movie, dir / "ad.zip", options, nullptr);
  ASSERT_TRUE(zipped.ok()) << zipped.error;
  EXPECT_EQ(zipped.writtenFiles, (std::vector<std::string>{(dir / "ad.zip").string(), (dir / "ad.jpg").string()}));
  ASSERT_EQ(zipped.notes.size(), 1u);
  EXPECT_EQ(zipped.notes[0].rfind("The HTML5 banner takes ", 0), 0u);
  // The note counts the four entries: banner.js, index.html, movie.js and img/1.jpg.
  EXPECT_NE(zipped.notes[0].find(" KB as a ZIP file, in 4 files."), std::string::npos) << zipped.notes[0];
  EXPECT_EQ(QImage(QString::fromStdString((dir / "ad.jpg").string())).size(), QSize(60, 40));

  // With default options and a target that has no .zip ending, the same package is written as a
  // folder.
  ASSERT_TRUE(exportHtml5(movie, dir / "ad", {}, nullptr).ok());
  EXPECT_EQ(test::filesIn(dir / "ad"), (std::vector<fs::path>{"banner.js", "img", "index.html", "movie.js"}));
  ASSERT_EQ(test::runTool({"unzip", "-q", (dir / "ad.zip").string(), "-d", (dir / "unzipped").string()}).exitCode, 0);
  for (const char* name : {"banner.js", "index.html", "movie.js", "img/1.jpg"}) {
    // Each file unzipped from the ZIP must match its counterpart in the folder byte for byte.
    EXPECT_EQ(test::readFileBytes(dir / "unzipped" / name), test::readFileBytes(dir / "ad" / name)) << name;
  }
  // The picture is stored as the very JPEG the movie held, not encoded again.
  EXPECT_EQ(test::readFileBytes(dir / "ad" / "img" / "1.jpg"), std::string(jpeg.begin(), jpeg.end()));
}

TEST(Html5Export, WarnsAboveWhatAdNetworksAcceptButWritesThePackage) {
  test::TempDir dir;
  test::Bytes jpeg;
  // A 480 x 480 noise JPEG pushes the ZIP past maxBannerBytes. The export still succeeds, gives
  // its one note, and adds exactly one warning.
  const ExportOutcome outcome = exportHtml5(photoMovie(480, jpeg), dir / "big.zip", {}, nullptr);
  ASSERT_TRUE(outcome.ok());
  EXPECT_GT(fs::file_size(dir / "big.zip"), maxBannerBytes);
  EXPECT_EQ(outcome.notes.size(), 1u);
  ASSERT_EQ(outcome.warnings.size(), 1u);
  EXPECT_EQ(outcome.warnings[0],
            "Ad networks usually accept HTML5 banners of at most 150 KB and 40 files: this one may be refused.");
}

TEST(Html5Export, AFailedOrCancelledExportLeavesNothing) {
  test::TempDir dir;
  test::Bytes jpeg;
  const auto movie = photoMovie(20, jpeg);
  test::writeFileBytes(dir / "file", "x");
  // The target's folder is a regular file, so the export fails and the error names the target.
  const ExportOutcome failed = exportHtml5(movie, dir / "file" / "ad.zip", {}, nullptr);
  EXPECT_EQ(failed.status, ExportOutcome::Status::failed);
  EXPECT_NE(failed.error.find("ad.zip"), std::string::npos) << failed.error;
  Html5Options options;
  options.backup = BackupImage{};
  // The progress callback returns false once two steps are done, which cancels the export.
  // Afterwards neither the ZIP nor the back-up remains, only the file made above.
  const ExportOutcome cancelled = exportHtml5(movie, dir / "ad.zip", options, [](int done, int) { return done < 2; });
  EXPECT_EQ(cancelled.status, ExportOutcome::Status::cancelled);
  EXPECT_EQ(test::filesIn(dir.path()), (std::vector<fs::path>{"file"}));
}

}  // namespace
}  // namespace vimbel::exporting
