/*
 * Decodes the first image of a GIF file held in memory into an 8-bit index buffer and an RGBA
 * colour table, then builds a lossless bitmap from them. The global colour table and any graphic
 * control extension met before the image fill a shared GifState, and an image's local table
 * replaces the global one in that same state. Pixel indices come from decodeGifLzw and land in the
 * rows RowOrder picks, in a buffer whose rows are padded to four bytes. Transparency changes only
 * the colour table, not the pixel indices.
 */
#include "readers/GifReader.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/ByteReader.h"
#include "platform/FileBytes.h"
#include "readers/GifLzwDecoder.h"

namespace vimbel {

namespace {

constexpr std::uint8_t imageSeparator = 0x2C;
constexpr std::uint8_t extensionIntroducer = 0x21;
constexpr std::uint8_t plainTextLabel = 0x01;
constexpr std::uint8_t graphicControlLabel = 0xF9;
constexpr std::uint8_t applicationLabel = 0xFF;
// A colour table below this count is refused with an error, and only after the image has been
// decoded.
constexpr int minimumColours = 32;
// Larger images are refused as if their memory could not be had: 64 MiB of
// pixels is far beyond any picture a small web movie shows.
constexpr std::size_t maxPixelBytes = std::size_t{64} << 20;

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// Carries what is learned while walking the file: the table in use, how many entries it holds, and
// the transparent index of the latest graphic control extension.
struct GifState {
  std::array<Rgb, 256> table{};
  int colourCount = 0;
  bool hasTransparentIndex = false;
  int transparentIndex = 0;
};

// Reads 2^(bits + 1) colours into a cleared table; false on a short read.
bool readColourTable(ByteReader& in, int flags, GifState& gif) {
  // Clearing first leaves no entries of an earlier, larger table behind.
  gif.table.fill({});
  // The low three flag bits give the size: 0 gives 2 colours, 4 gives 32 and 7 gives 256, so the
  // table never overflows.
  const int count = 2 << (flags & 7);
  for (int i = 0; i < count; ++i) {
    const auto rgb = in.bytes(3);
    if (!rgb) return false;
    gif.table[i] = {(*rgb)[0], (*rgb)[1], (*rgb)[2]};
  }
  gif.colourCount = count;
  return true;
}

void skipSubBlocks(ByteReader& in) {
  // Each sub-block is a length byte and that many bytes; a zero length ends the chain, as does the
  // end of the data.
  for (auto length = in.u8(); length && *length != 0; length = in.u8()) in.skip(*length);
}

void readExtension(ByteReader& in, GifState& gif) {
  const auto label = in.u8();
  if (!label) return;
  if (*label == graphicControlLabel) {
    // The block is its size byte, the packed flags, a two-byte delay, the transparent index and
    // the terminating zero, so six bytes take the terminator too and no sub-block skip follows.
    const auto block = in.bytes(6);
    if (!block) return;
    // Bit 0 of the packed flags turns the transparent index on; a later extension overwrites an
    // earlier one.
    gif.hasTransparentIndex = ((*block)[1] & 1) != 0;
    gif.transparentIndex = (*block)[4];
    return;
  }
  // Plain text and application extensions open with a fixed block, size byte included, before
  // their sub-blocks; any other label goes straight to the sub-blocks.
  if (*label == plainTextLabel) in.skip(13);
  if (*label == applicationLabel) in.skip(12);
  skipSubBlocks(in);
}

// Walks the blocks up to the first image separator; false at the end of the
// file or at a 0 byte. Other stray bytes are passed over.
bool findImage(ByteReader& in, GifState& gif) {
  for (;;) {
    const auto byte = in.u8();
    if (!byte || *byte == 0) return false;
    if (*byte == imageSeparator) return true;
    if (*byte == extensionIntroducer) readExtension(in, gif);
  }
}

// Output row of each decoded row: in order, or in the four interlace passes.
class RowOrder {
 public:
  RowOrder(int height, bool interlaced) : height_(height), interlaced_(interlaced) {}

  // The current row, or -1 once every row has been filled.
  int row() const { return row_ < height_ ? row_ : -1; }

  // Rows go by pass: 0, 8, 16 and on, then 4, 12, then 2, 6, then 1, 3. A pass whose start is past
  // the height is skipped. For height 3: row 0, pass 1 is skipped, pass 2 gives 2, pass 3 gives 1,
  // and the next step leaves the row at 3, so row() returns -1.
  void advance() {
    if (!interlaced_) {
      ++row_;
      return;
    }
    static constexpr int start[] = {0, 4, 2, 1};
    static constexpr int step[] = {8, 8, 4, 2};
    row_ += step[pass_];
    while (row_ >= height_ && pass_ < 3) row_ = start[++pass_];
  }

 private:
  int height_;
  bool interlaced_;
  int pass_ = 0;
  int row_ = 0;
};

// OwnIndex compares the entry's index with the file's transparent index, the other modes compare
// the colour; None, and any mode value outside the enumeration, gives false.
bool isTransparent(const Rgb& c, int index, const GifState& gif, int mode, int keyRed,
                   int keyGreen, int keyBlue) {
  switch (static_cast<GifTransparency>(mode)) {
    case GifTransparency::OwnIndex: return gif.hasTransparentIndex && index == gif.transparentIndex;
    case GifTransparency::KeyColour:
      return c.red == keyRed && c.green == keyGreen && c.blue == keyBlue;
    case GifTransparency::White: return c.red == 255 && c.green == 255 && c.blue == 255;
    case GifTransparency::Black: return c.red == 0 && c.green == 0 && c.blue == 0;
    case GifTransparency::None: break;
  }
  return false;
}

}  // namespace

ReadResult<LoadedBitmap<SwfLosslessBitmap>> decodeGif(SwfCharacterIds& ids, std::span<const std::uint8_t> file,
                                                      const std::string& path, int transparencyMode, int keyRed,
                                                      int keyGreen, int keyBlue) {
  ByteReader in(file);
  GifState gif;
  const auto signature = in.bytes(6);
  const auto screen = in.bytes(7);
  if (!signature || !screen) return {};
  // The screen descriptor's packed flags sit at offset 4; bit 7 marks a global colour table.
  const int screenFlags = (*screen)[4];
  if ((screenFlags & 0x80) && !readColourTable(in, screenFlags, gif)) return {};
  if (!findImage(in, gif)) return {};

  const auto descriptor = in.bytes(9);
  if (!descriptor) return {};
  // The image descriptor holds left, top, width and height as little-endian 16-bit values, then
  // packed flags: bit 7 for a local colour table, bit 6 for interlacing.
  const int width = (*descriptor)[4] | ((*descriptor)[5] << 8);
  const int height = (*descriptor)[6] | ((*descriptor)[7] << 8);
  const int imageFlags = (*descriptor)[8];
  if ((imageFlags & 0x80) && !readColourTable(in, imageFlags, gif)) return {};

  // Rows are padded to a multiple of four bytes: width 5 gives stride 8, width 8 stays 8.
  const std::size_t stride = (static_cast<std::size_t>(width) + 3) & ~std::size_t{3};
  if (width == 0 || height == 0 || stride * height > maxPixelBytes) return {};
  std::vector<std::uint8_t> pixels(stride * height);

  const auto codeSize = in.u8();
  // The minimum code size must lie in 2..8, the range decodeGifLzw takes.
  if (!codeSize || *codeSize < 2 || *codeSize > 8) return {};
  RowOrder rows(height, (imageFlags & 0x40) != 0);
  std::size_t column = 0;
  // Each run is laid out left to right and a full row moves on to RowOrder's next row; indices
  // after the last row are dropped, and rows the data never reaches stay 0.
  const bool complete = decodeGifLzw(in, *codeSize, [&](std::span<const std::uint8_t> run) {
    for (std::uint8_t index : run) {
      if (rows.row() >= 0) pixels[rows.row() * stride + column] = index;
      if (++column == static_cast<std::size_t>(width)) {
        column = 0;
        rows.advance();
      }
    }
  });
  if (!complete) return {};

  if (gif.colourCount < minimumColours) {
    return {std::nullopt, {{ReaderMessage::Kind::error, path + ": GIF image must have more than 32 colors.", "Error"}}};
  }
  std::vector<RgbaEntry> colours(gif.colourCount);
  for (int i = 0; i < gif.colourCount; ++i) {
    const Rgb& c = gif.table[i];
    // Players read the table as premultiplied alpha: a transparent entry
    // must be all zero, or its colour is added to whatever lies beneath.
    const bool transparent = isTransparent(c, i, gif, transparencyMode, keyRed, keyGreen, keyBlue);
    colours[i] = transparent ? RgbaEntry{0, 0, 0, 0} : RgbaEntry{c.red, c.green, c.blue, 255};
  }
  auto bitmap = SwfLosslessBitmap::create(ids, width, height, colours, pixels);
  // A failed create gives nothing and no message.
  if (!bitmap) return {};
  return {LoadedBitmap<SwfLosslessBitmap>{std::move(bitmap), width, height}, {}};
}

ReadResult<LoadedBitmap<SwfLosslessBitmap>> readGifFile(SwfCharacterIds& ids, const std::filesystem::path& path,
                                                        int transparencyMode, int keyRed, int keyGreen, int keyBlue) {
  const auto file = readFileBytes(path);
  if (!file) return {};
  return decodeGif(ids, asBytes(*file), path.string(), transparencyMode, keyRed, keyGreen, keyBlue);
}

}  // namespace vimbel
