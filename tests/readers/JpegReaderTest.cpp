/*
 * Tests the JPEG reader and header probe against hand-made byte strings and files from
 * ImageMagick. scanJpegFrameSize walks the markers to the frame header and reports recoverable
 * oddities as captionless notices. readJpegFile uses it and embeds the file unchanged in a bitmap
 * tag. probeJpegHeader reads the size and progressive mode and reports failures as captioned
 * errors.
 */
#include "readers/JpegReader.h"

#include <gtest/gtest.h>

#include "readers/JpegHeaderProbe.h"
#include "support/ImageMagick.h"
#include "support/ReaderMessages.h"
#include "support/RecordingUi.h"
#include "support/SwfBytes.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

using test::Bytes;
using test::bytesOf;
using test::hexBytes;
using test::operator+;

// A JPEG made by an independent encoder.
std::filesystem::path makeJpeg(const test::TempDir& dir, const std::string& name,
                               const std::vector<std::string>& options) {
  const auto path = dir / name;
  // A 100 x 50 red-to-blue gradient; options such as -interlace JPEG come before the output name.
  std::vector<std::string> arguments = {"-size", "100x50", "gradient:red-blue"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(path.string());
  test::convert(arguments);
  return path;
}

TEST(JpegReader, ScansMarkersForTheFrameSize) {
  struct Case {
    const char* what;
    Bytes file;
    std::optional<std::pair<int, int>> size;
    std::vector<std::string> notices;
  };
  const Bytes frame = hexBytes("00 11 08 00 32 00 64 03");  // 100 x 50, 3 components
  // A marker may follow APP and DHT segments or fill bytes without a notice. Garbage or a bad
  // segment length gives one notice, but the size is still found. A missing or cut frame header,
  // or a one-byte file, gives no size and the file error notice.
  const Case cases[] = {
      {"APP and DHT segments first", hexBytes("FF D8 FF E0 00 04 AA BB FF C4 00 03 CC FF C0") + frame,
       std::pair{100, 50}, {}},
      {"fill bytes before a marker", hexBytes("FF D8 FF FF FF C2") + frame, std::pair{100, 50}, {}},
      {"garbage before a marker", hexBytes("FF D8 12 34 FF C1") + frame, std::pair{100, 50},
       {"Garbage Data in JPEG file"}},
      {"bad segment length", hexBytes("FF D8 FF E1 00 01 FF C0") + frame, std::pair{100, 50},
       {"Bad Marker Length in JPEG file"}},
      {"no frame header", hexBytes("FF D8 FF E0 00 10 00"), std::nullopt, {"JPEG file error"}},
      {"truncated frame header", hexBytes("FF D8 FF C0 00 11 08 00"), std::nullopt,
       {"JPEG file error"}},
      {"one byte", hexBytes("FF"), std::nullopt, {"JPEG file error"}},
  };
  for (const Case& c : cases) {
    test::RecordingUi ui;
    const auto size = test::shown(ui, scanJpegFrameSize(c.file));
    ASSERT_EQ(size.value.has_value(), c.size.has_value()) << c.what;
    if (size) {
      EXPECT_EQ(size->width, c.size->first) << c.what;
      EXPECT_EQ(size->height, c.size->second) << c.what;
    }
    EXPECT_EQ(ui.texts("notice"), c.notices) << c.what;
    for (const auto& message : ui.messages) EXPECT_EQ(message.caption, "") << c.what;
  }
}

TEST(JpegReader, EmbedsTheWholeFileAfterAnEmptyTable) {
  SwfCharacterIds ids;
  test::TempDir dir;
  test::RecordingUi ui;
  const auto path = makeJpeg(dir, "a.jpg", {});
  auto loaded = test::shown(ui, readJpegFile(ids, path));
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 100);
  EXPECT_EQ(loaded->height, 50);
  EXPECT_TRUE(ui.messages.empty());

  const std::string file = test::readFileBytes(path);
  const Bytes fileBytes(file.begin(), file.end());
  const auto id = loaded->bitmap->characterId();
  SwfStream out;
  loaded->bitmap->write(out);
  EXPECT_EQ(out.committedCount(), 6u + 6 + 2);  // header, id and table, trailing EOI; not the file
  std::ostringstream written;
  ASSERT_TRUE(out.writeToFile(written));
  const std::string text = written.str();
  // The tag length counts the two-byte id, the four-byte table, the file and the two end bytes, so
  // a 1000-byte file gives 1008.
  const std::size_t length = 2 + 4 + file.size() + 2;
  // The expected layout is the tag header with its four-byte length low byte first, the id low
  // byte first, the table bytes, the untouched file and the end bytes.
  const Bytes expected = Bytes{0x7F, 0x05} + Bytes{static_cast<std::uint8_t>(length),
                                                   static_cast<std::uint8_t>(length >> 8), 0, 0} +
                         Bytes{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8)} +
                         hexBytes("FF D9 FF D8") + fileBytes + hexBytes("FF D9");
  EXPECT_EQ(Bytes(text.begin(), text.end()), expected);
}

TEST(JpegReader, DamagedFilesAreRefusedWithTheFileErrorNotice) {
  SwfCharacterIds ids;
  test::TempDir dir;
  const std::string whole = test::readFileBytes(makeJpeg(dir, "whole.jpg", {}));
  // The first frame marker and the scan marker locate the fields to damage, and both must exist in
  // ImageMagick's output.
  const std::size_t frame = whole.find("\xFF\xC0");
  const std::size_t scan = whole.find("\xFF\xDA");
  ASSERT_NE(frame, std::string::npos);
  ASSERT_NE(scan, std::string::npos);
  std::string zeroWidth = whole;
  // In the frame header the height sits at offsets 5 and 6 and the width at 7 and 8 from the
  // marker, big-endian.
  zeroWidth[frame + 7] = zeroWidth[frame + 8] = '\0';
  std::string hugeHeight = whole;
  hugeHeight[frame + 5] = hugeHeight[frame + 6] = '\xFF';
  std::string noScan = whole;
  // Removes everything from the scan marker up to the last two bytes, keeping the file's end.
  noScan.erase(scan, whole.size() - 2 - scan);
  std::string flipped = whole;
  // Inverts 40 bytes inside the compressed scan data.
  for (std::size_t i = scan + 20; i < scan + 60; ++i) flipped[i] = static_cast<char>(~flipped[i]);
  const std::pair<const char*, std::string> cases[] = {
      {"cut short in the scan", whole.substr(0, (scan + whole.size()) / 2)},
      {"no end of image", whole.substr(0, whole.size() - 2)},
      {"width 0", zeroWidth},
      {"height 65535", hugeHeight},
      {"no scan", noScan},
      {"flipped bytes in the scan", flipped},
  };
  // Each damage, whether in the header or in the scan data, must give exactly one file error
  // notice and no result.
  for (const auto& [what, bytes] : cases) {
    test::RecordingUi ui;
    const auto path = dir / "damaged.jpg";
    test::writeFileBytes(path, bytes);
    EXPECT_FALSE(test::shown(ui, readJpegFile(ids, path))) << what;
    EXPECT_EQ(ui.texts("notice"), std::vector<std::string>{"JPEG file error"}) << what;
  }
}

TEST(JpegHeaderProbe, ReportsSizeAndProgressiveMode) {
  test::TempDir dir;
  test::RecordingUi ui;
  const auto baseline = test::shown(ui, probeJpegHeader(makeJpeg(dir, "b.jpg", {})));
  ASSERT_TRUE(baseline);
  EXPECT_EQ(baseline->width, 100);
  EXPECT_EQ(baseline->height, 50);
  EXPECT_FALSE(baseline->progressive);
  const auto progressive = test::shown(ui, probeJpegHeader(makeJpeg(dir, "p.jpg", {"-interlace", "JPEG"})));
  ASSERT_TRUE(progressive);
  // The -interlace JPEG option makes ImageMagick write a progressive file, which the probe must
  // flag.
  EXPECT_TRUE(progressive->progressive);
  EXPECT_TRUE(ui.messages.empty());
}

TEST(JpegHeaderProbe, FailuresAreReported) {
  test::TempDir dir;
  test::RecordingUi ui;
  const auto missing = dir / "missing.jpg";
  EXPECT_FALSE(test::shown(ui, probeJpegHeader(missing)));
  test::writeFileBytes(dir / "text.jpg", "not a picture");
  EXPECT_FALSE(test::shown(ui, probeJpegHeader(dir / "text.jpg")));
  test::writeFileBytes(dir / "cut.jpg", test::readFileBytes(makeJpeg(dir, "c.jpg", {})).substr(0, 30));
  EXPECT_FALSE(test::shown(ui, probeJpegHeader(dir / "cut.jpg")));
  // The probe reports three failures, each with its own caption: an unopenable file, a file whose
  // first two bytes are not a JPEG start, and a header cut off before any image.
  const std::vector<test::RecordedMessage> expected = {
      {"error", "Error", "JPEG :\nCan't open " + missing.string() + "\n"},
      {"error", "JPEG Fatal Error", "Not a JPEG file: starts with 0x6e 0x6f"},
      {"error", "JPEG Fatal Error", "JPEG datastream contains no image"},
  };
  EXPECT_EQ(ui.messages, expected);
}

}  // namespace
}  // namespace vimbel
