// Writing whole movies: one with many small tags (every byte through the bit
// writer) and one with large images, whose data is spliced, not copied.

#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <string>
#include <streambuf>

#include "support/KeptOutput.h"
#include "swf/ShapePen.h"
#include "swf/SwfDisplayList.h"
#include "swf/SwfFrameTags.h"
#include "swf/SwfJpegBitmap.h"
#include "swf/SwfLosslessBitmap.h"
#include "swf/SwfMovie.h"
#include "swf/SwfShape.h"

namespace vimbel {
namespace {

// Counts the bytes written and keeps none of them.
class CountingBuffer : public std::streambuf {
 public:
  // Running total of bytes handed to the buffer; writeMovie reads it after each write as the size
  // of the file.
  std::size_t count = 0;

 protected:
  // No put area is ever set, so every single character lands here; returning c keeps the stream
  // from failing while nothing is stored.
  int_type overflow(int_type c) override {
    ++count;
    return c;
  }
  // Bulk writes are counted whole and reported as fully written, so the stream sees no error.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
};

std::unique_ptr<SwfShape> polygonShape(SwfCharacterIds& ids, int edges) {
  auto shape = std::make_unique<SwfShape>(ids.take(), SwfRect(-2000, -2000, 2000, 2000));
  shape->addSolidFill(SwfColour(10, 20, 30));
  shape->addLineStyle(20, SwfColour(0, 0, 0));
  shape->closeStyles();
  ShapePen pen;
  pen.penStartFill(*shape, 0, 0, 1);
  // Odd edges are straight lines and even edges are curves, so 60 edges give 30 of each; for
  // example, i = 1 draws a line to (37, 53) and i = 2 a curve through (22, 14) to (58, 62). The
  // modulo keeps every point below 2000, inside the shape's bounds.
  for (int i = 1; i <= edges; ++i)
    if (i % 2) pen.penLineTo(*shape, (i * 37) % 2000, (i * 53) % 2000);
    else pen.penCurveTo(*shape, (i * 11) % 2000, (i * 7) % 2000, (i * 29) % 2000, (i * 31) % 2000);
  pen.penLineToIfMoved(*shape, 0, 0);
  shape->addRecord(SwfEndShape{});
  return shape;
}

// 100 shapes of 60 edges, then 1000 frames that each move 20 objects.
SwfMovie tagHeavyMovie() {
  SwfMovie movie;
  movie.addTag(std::make_unique<SwfSetBackgroundColor>(SwfColour(255, 255, 255)));
  for (std::uint16_t depth = 1; depth <= 100; ++depth) {
    auto shape = polygonShape(movie.characterIds(), 60);
    const auto id = shape->characterId();
    movie.addTag(std::move(shape));
    // Each of the 100 shapes gets its own depth, 1 to 100, but the frame loop modifies only depths
    // 1 to 20.
    movie.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::place(depth, id, SwfMatrix(), {})));
  }
  for (int frame = 0; frame < 1000; ++frame) {
    for (std::uint16_t depth = 1; depth <= 20; ++depth) {
      // The last two values are frame * 20 + depth and depth * 100, so no two modify tags in the
      // movie carry the same matrix.
      const SwfMatrix matrix(true, 0x10000 + frame * 13, 0x10000 - frame * 7, true, frame * 3, -frame * 5,
                             frame * 20 + depth, depth * 100);
      SwfColourTransform fade;
      // Runs from 256 down to 1 and wraps every 256 frames: frame 0 gives 256, and frame 300 gives
      // 212.
      fade.multAlpha = 256 - frame % 256;
      movie.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::modify(depth, matrix, fade)));
    }
    movie.addTag(std::make_unique<SwfShowFrame>());
  }
  return movie;
}

// 10 JPEG files of 1 MiB and 10 colour-mapped bitmaps of 512 x 512 pixels.
SwfMovie imageHeavyMovie() {
  SwfMovie movie;
  for (int i = 0; i < 10; ++i) {
    // A 1 << 20 byte buffer of patterned filler, moved into the call rather than copied there.
    std::vector<std::uint8_t> jpeg(1 << 20);
    for (std::size_t j = 0; j < jpeg.size(); ++j) jpeg[j] = static_cast<std::uint8_t>(j * 31 + i);
    movie.addTag(std::make_unique<SwfJpegBitmap>(movie.characterIds().take(), std::move(jpeg)));
    // The 256-entry table keeps its default entries; only the pixel bytes vary with i.
    std::vector<RgbaEntry> table(256);
    std::vector<std::uint8_t> pixels(512 * 512);
    for (std::size_t j = 0; j < pixels.size(); ++j) pixels[j] = static_cast<std::uint8_t>((j * 7 + j / 512) ^ i);
    movie.addTag(SwfLosslessBitmap::create(movie.characterIds(), 512, 512, table, pixels));
    movie.addTag(std::make_unique<SwfShowFrame>());
  }
  return movie;
}

void writeMovie(benchmark::State& state, const SwfMovie& movie, const std::string& name) {
  // The kept copy is made before the timed loop, so it never counts toward the measured time.
  if (bench::keepingOutputs()) {
    std::ostringstream bytes;
    if (movie.writeTo(bytes, 6400, 4800, 12)) bench::keepOutputOnce(name, bytes.str());
  }
  // How much of the file went through the bit writer rather than by splice.
  SwfStream tags;
  // Tags are written into one stream without the file header, so committed_bytes and spliced_bytes
  // add up to the tag bytes alone.
  for (const auto& tag : movie.tags()) tag->write(tags);
  state.counters["committed_bytes"] = static_cast<double>(tags.committedCount());
  state.counters["spliced_bytes"] = static_cast<double>(tags.size() - tags.committedCount());

  std::size_t fileBytes = 0;
  for (auto _ : state) {
    // A new buffer for each iteration, so count ends at one whole file's size, header included.
    CountingBuffer buffer;
    std::ostream out(&buffer);
    benchmark::DoNotOptimize(movie.writeTo(out, 6400, 4800, 12));
    fileBytes = buffer.count;
  }
  state.counters["file_bytes"] = static_cast<double>(fileBytes);
  // Iterations times one file's size, which gives the write throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
}

// The movie is built outside the timed loop, so only writeTo is measured.
void BM_WriteTagHeavyMovie(benchmark::State& state) {
  const SwfMovie movie = tagHeavyMovie();
  writeMovie(state, movie, "tag-heavy.swf");
}
BENCHMARK(BM_WriteTagHeavyMovie)->Unit(benchmark::kMillisecond);

void BM_WriteImageHeavyMovie(benchmark::State& state) {
  const SwfMovie movie = imageHeavyMovie();
  writeMovie(state, movie, "image-heavy.swf");
}
BENCHMARK(BM_WriteImageHeavyMovie)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vimbel
