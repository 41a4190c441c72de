// The GIF reader against GIF files written and read back by an independent
// program (ImageMagick): the decoded pixels must match its pixels exactly.

#include "readers/GifReader.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ByteReader.h"

#include "support/ImageMagick.h"
#include "support/LosslessPixels.h"
#include "support/ReaderMessages.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

struct Rgb {
  int red;
  int green;
  int blue;
};
using Picture = std::function<Rgb(int x, int y)>;

// Writes the picture as a PPM and has ImageMagick turn it into a GIF.
std::filesystem::path makeGif(const test::TempDir& dir, const std::string& name, int width,
                              int height, const Picture& picture,
                              const std::vector<std::string>& options = {}) {
  // A binary PPM has a header with width, height and maximum 255, then three bytes per pixel row
  // by row, so any picture can be fed to ImageMagick without another encoder.
  std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb c = picture(x, y);
      ppm += {static_cast<char>(c.red), static_cast<char>(c.green), static_cast<char>(c.blue)};
    }
  test::writeFileBytes(dir / (name + ".ppm"), ppm);
  std::vector<std::string> arguments = {(dir / (name + ".ppm")).string()};
  // Options go between input and output so that convert applies them to the image before writing
  // the GIF.
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back((dir / (name + ".gif")).string());
  test::convert(arguments);
  return dir / (name + ".gif");
}

// ImageMagick's own reading of the GIF, as RGBA bytes.
std::string referencePixels(const test::TempDir& dir, const std::filesystem::path& gif) {
  const auto rgba = dir / (gif.stem().string() + ".rgba");
  // Eight bits per channel in raw RGBA gives width * height * 4 bytes, which the main test checks
  // before comparing.
  test::convert({gif.string(), "-depth", "8", "rgba:" + rgba.string()});
  return test::readFileBytes(rgba);
}

// Moves the global colour table of a GIF into the image descriptor.
void moveToLocalTable(const std::filesystem::path& gif) {
  std::string bytes = test::readFileBytes(gif);
  // Byte 10 is the logical screen descriptor's packed field. Bit 0x80 says a global table exists,
  // and the low three bits n give 2^(n+1) entries of three bytes, so n = 7 means 768 bytes
  // starting at offset 13.
  const auto flags = static_cast<std::uint8_t>(bytes[10]);
  ASSERT_TRUE(flags & 0x80);
  const std::size_t tableSize = 3u << ((flags & 7) + 1);
  const std::string table = bytes.substr(13, tableSize);
  std::size_t pos = 13 + tableSize;
  // Skipping the extensions finds the image descriptor, whose packed field is its tenth byte.
  while (bytes[pos] == 0x21) {  // extensions: introducer, label, sub-blocks
    pos += 2;
    while (bytes[pos] != 0) pos += 1 + static_cast<std::uint8_t>(bytes[pos]);
    ++pos;
  }
  ASSERT_EQ(bytes[pos], 0x2C);
  // The descriptor gets the local-table flag and the same size bits, keeping its interlace bit
  // 0x40.
  bytes[pos + 9] = static_cast<char>(0x80 | (static_cast<std::uint8_t>(bytes[pos + 9]) & 0x40) | (flags & 7));
  // Inserting before erasing keeps pos valid because the erased table lies before it; erasing
  // first would shift the descriptor left by tableSize.
  bytes.insert(pos + 10, table);
  bytes.erase(13, tableSize);
  // Only the colour resolution bits remain, so the screen descriptor no longer claims a global
  // table.
  bytes[10] = static_cast<char>(flags & 0x70);
  test::writeFileBytes(gif, bytes);
}

// Red equals the index, so indices 0 to 255 give different colours.
Rgb distinct(int index) { return {index, 255 - index, (index * 37) % 256}; }

TEST(GifReader, MatchesAnIndependentDecoder) {
  SwfCharacterIds ids;
  struct Case {
    std::string name;
    int width;
    int height;
    int colours;
    std::vector<std::string> options;
    bool localTable;
  };
  const Case cases[] = {
      {"colours256", 35, 9, 256, {}, false},
      {"interlaced", 33, 21, 64, {"-interlace", "GIF"}, false},
      {"local", 17, 5, 40, {}, true},
      {"transparent", 21, 7, 50, {"-transparent", "rgb(3,252,111)"}, false},
      {"narrow", 1, 37, 37, {}, false},
      {"large", 301, 203, 200, {"-interlace", "GIF"}, false},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    const auto gif = makeGif(dir, c.name, c.width, c.height, [&](int x, int y) {
      // Multiplying by 7, which shares no factor with any colour count here, runs through every
      // index. Each case also has at least as many pixels as colours, so the GIF holds the full
      // palette asked for.
      return distinct((y * c.width + x) * 7 % c.colours);
    }, c.options);
    if (c.localTable) moveToLocalTable(gif);
    const std::string reference = referencePixels(dir, gif);
    ASSERT_EQ(reference.size(), static_cast<std::size_t>(c.width * c.height * 4)) << c.name;

    test::RecordingUi ui;
    // Per the transparency test, mode 0 with a zero key makes only the file's own transparent
    // colour transparent.
    const auto loaded = test::shown(ui, readGifFile(ids, gif, 0, 0, 0, 0));
    ASSERT_TRUE(loaded) << c.name;
    EXPECT_EQ(loaded->width, c.width);
    EXPECT_EQ(loaded->height, c.height);
    const auto pixels = test::inflateLossless(*loaded->bitmap);
    EXPECT_EQ(pixels.rows.size(), static_cast<std::size_t>(pixels.stride * c.height));
    int mismatches = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const RgbaEntry ours = pixels.at(x, y);
        const auto* theirs = reinterpret_cast<const std::uint8_t*>(reference.data()) + (y * c.width + x) * 4;
        // Alpha must agree everywhere, but colour only where the pixel is opaque, because the
        // reader zeros transparent entries.
        const bool same = ours.alpha == theirs[3] &&
                          (ours.alpha == 0 || (ours.red == theirs[0] && ours.green == theirs[1] &&
                                               ours.blue == theirs[2]));
        if (!same) ++mismatches;
      }
    EXPECT_EQ(mismatches, 0) << c.name;
    // A clean decode shows no message at all.
    EXPECT_TRUE(ui.messages.empty()) << c.name;
  }
}

TEST(GifReader, RowsArePaddedToFourBytes) {
  SwfCharacterIds ids;
  test::TempDir dir;
  test::RecordingUi ui;
  const auto gif = makeGif(dir, "ten", 10, 3, [](int x, int y) { return distinct(x * 3 + y); });
  const auto loaded = test::shown(ui, readGifFile(ids, gif, 1, 0, 0, 0));
  ASSERT_TRUE(loaded);
  const auto pixels = test::inflateLossless(*loaded->bitmap);
  // Ten one-byte pixels per row are padded up to 12 bytes.
  EXPECT_EQ(pixels.stride, 12);
  EXPECT_EQ(pixels.rows.size(), 12u * 3);
}

TEST(GifReader, FewerThan32ColoursAreRefused) {
  SwfCharacterIds ids;
  test::TempDir dir;
  test::RecordingUi ui;
  // Only eight colours, well under the limit the message states.
  const auto gif = makeGif(dir, "few", 8, 8, [](int x, int) { return distinct(x); });
  EXPECT_FALSE(test::shown(ui, readGifFile(ids, gif, 0, 0, 0, 0)));
  const std::vector<test::RecordedMessage> expected = {
      {"error", "Error", gif.string() + ": GIF image must have more than 32 colors."}};
  EXPECT_EQ(ui.messages, expected);
}

TEST(GifReader, TransparencyModes) {
  SwfCharacterIds ids;
  test::TempDir dir;
  const Rgb white{255, 255, 255};
  const Rgb black{0, 0, 0};
  const Rgb key{10, 200, 30};
  const Rgb own{3, 252, 111};
  const auto gif = makeGif(dir, "modes", 40, 1, [&](int x, int) {
    switch (x) {
      case 0: return white;
      case 1: return black;
      case 2: return key;
      case 3: return own;
      default: return distinct(x + 100);
    }
  }, {"-transparent", "rgb(3,252,111)"});
  struct Case {
    int mode;
    std::vector<int> transparent;  // pixels 0..4; -1 for the file's transparent colour,
                                   // whose entry ImageMagick may blacken
  };
  // Mode 0 clears only the file's own transparent colour and mode 1 clears none. Modes 2, 3 and 4
  // clear the given key, white and black, while pixel 4 stays opaque throughout.
  const Case cases[] = {
      {0, {0, 0, 0, 1, 0}}, {1, {0, 0, 0, 0, 0}}, {2, {0, 0, 1, -1, 0}},
      {3, {1, 0, 0, -1, 0}}, {4, {0, 1, 0, -1, 0}},
  };
  for (const Case& c : cases) {
    test::RecordingUi ui;
    const auto loaded = test::shown(ui, readGifFile(ids, gif, c.mode, key.red, key.green, key.blue));
    ASSERT_TRUE(loaded);
    const auto pixels = test::inflateLossless(*loaded->bitmap);
    for (int x = 0; x < 5; ++x) {
      // Transparent entries are all zero: players premultiply the table.
      if (pixels.at(x, 0).alpha == 0) {
        EXPECT_EQ(pixels.at(x, 0), (RgbaEntry{0, 0, 0, 0}));
      }
      if (c.transparent[x] < 0) continue;
      EXPECT_EQ(pixels.at(x, 0).alpha == 0, c.transparent[x] == 1) << "mode " << c.mode << " pixel " << x;
    }
  }
}

TEST(GifReader, DamagedFilesAreRefusedQuietly) {
  SwfCharacterIds ids;
  test::TempDir dir;
  const auto gif = makeGif(dir, "whole", 23, 11, [](int x, int y) { return distinct(x * 11 + y); },
                           {"-interlace", "GIF"});
  const std::string whole = test::readFileBytes(gif);
  test::RecordingUi ui;
  // Every prefix is tried, from empty up to the file less its last byte.
  for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
    const std::string cut = whole.substr(0, length);
    // Only the trailer may be lost; everything before it is needed.
    const bool hasEndCode = length + 2 >= whole.size();
    const auto loaded = test::shown(ui, decodeGif(ids, asBytes(cut), "cut.gif", 0, 0, 0, 0));
    EXPECT_EQ(static_cast<bool>(loaded), hasEndCode) << length;
  }
  // Each byte after the 13-byte header and screen descriptor is flipped in turn. The decode may
  // succeed or fail, but it must never show a message.
  for (std::size_t i = 13; i < whole.size(); ++i) {
    std::string damaged = whole;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    (void)test::shown(ui, decodeGif(ids, asBytes(damaged), "damaged.gif", 0, 0, 0, 0));
  }
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace vimbel
