#include "export/GifExport.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <libimagequant.h>
#include <unistd.h>

#include <vector>

#include "export/FrameWalk.h"
#include "export/GifDelays.h"
#include "export/PendingFile.h"

namespace vimbel::exporting {

namespace {

// Half of libimagequant's full dithering: smooth enough for gradients and
// pictures, without speckling the flat colours that most movies are made of.
constexpr float ditheringLevel = 0.5F;
// Quantising every frame of a long movie: a faster setting than the default
// loses little on frames of a few hundred colours.
constexpr int quantiseSpeed = 6;

template <typename T, void (*destroy)(T*)>
struct Destroyer {
  void operator()(T* p) const {
    if (p != nullptr) destroy(p);
  }
};
using Attributes = std::unique_ptr<liq_attr, Destroyer<liq_attr, liq_attr_destroy>>;
using Histogram = std::unique_ptr<liq_histogram, Destroyer<liq_histogram, liq_histogram_destroy>>;
using Result = std::unique_ptr<liq_result, Destroyer<liq_result, liq_result_destroy>>;
using Image = std::unique_ptr<liq_image, Destroyer<liq_image, liq_image_destroy>>;

// A frame's pixels as libimagequant reads them; the bytes outlive the image.
struct QuantInput {
  QImage rgba;
  Image image;
};

QuantInput quantInput(liq_attr* attributes, const QImage& picture) {
  QuantInput input{picture.convertToFormat(QImage::Format_RGBA8888), nullptr};
  input.image.reset(liq_image_create_rgba(attributes, input.rgba.constBits(), input.rgba.width(),
                                          input.rgba.height(), 0.0));
  return input;
}

// A frame reduced to palette indices and its palette. Every frame is whole,
// so that any decoder shows each frame without the ones before.
struct IndexedFrame {
  int width = 0;
  std::vector<GifByteType> indices;
  std::vector<GifColorType> palette;
};

bool remap(liq_result* result, QuantInput& input, IndexedFrame& frame) {
  liq_set_dithering_level(result, ditheringLevel);
  frame.width = input.rgba.width();
  frame.indices.resize(static_cast<std::size_t>(input.rgba.width()) * static_cast<std::size_t>(input.rgba.height()));
  if (liq_write_remapped_image(result, input.image.get(), frame.indices.data(), frame.indices.size()) != LIQ_OK) {
    return false;
  }
  const liq_palette* palette = liq_get_palette(result);
  frame.palette.clear();
  for (unsigned i = 0; i < palette->count; ++i) {
    frame.palette.push_back({palette->entries[i].r, palette->entries[i].g, palette->entries[i].b});
  }
  return true;
}

// giflib's writer, with the file closed on every path.
class GifWriter {
 public:
  ~GifWriter() {
    if (file_ != nullptr) EGifCloseFile(file_, nullptr);
  }

  bool open(const std::filesystem::path& path, int width, int height, bool loop) {
    // giflib would create the file readable by its owner only.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    int code = 0;
    file_ = EGifOpenFileHandle(descriptor, &code);
    if (file_ == nullptr) {
      ::close(descriptor);
      return false;
    }
    EGifSetGifVersion(file_, true);
    if (EGifPutScreenDesc(file_, width, height, 8, 0, nullptr) == GIF_ERROR) return false;
    return !loop || putLoopForever();
  }

  bool putFrame(const IndexedFrame& frame, int delay) {
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(file_, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR) return false;
    // A GIF colour table holds a power of two colours, at least two.
    int size = 2;
    while (size < static_cast<int>(frame.palette.size())) size *= 2;
    std::vector<GifColorType> colours = frame.palette;
    colours.resize(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    ColorMapObject* map = GifMakeMapObject(size, colours.data());
    if (map == nullptr) return false;
    const int height = static_cast<int>(frame.indices.size() / static_cast<std::size_t>(frame.width));
    const bool described = EGifPutImageDesc(file_, 0, 0, frame.width, height, false, map) != GIF_ERROR;
    GifFreeMapObject(map);
    if (!described) return false;
    for (int y = 0; y < height; ++y) {
      auto* row = const_cast<GifByteType*>(frame.indices.data() + static_cast<std::size_t>(y) * frame.width);
      if (EGifPutLine(file_, row, frame.width) == GIF_ERROR) return false;
    }
    return true;
  }

  bool close() {
    GifFileType* file = file_;
    file_ = nullptr;
    return EGifCloseFile(file, nullptr) != GIF_ERROR;
  }

 private:
  // The application extension that browsers read as "loop for ever".
  bool putLoopForever() {
    static const GifByteType name[] = "NETSCAPE2.0";
    static const GifByteType repeat[] = {1, 0, 0};
    return EGifPutExtensionLeader(file_, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(file_, 11, name) != GIF_ERROR &&
           EGifPutExtensionBlock(file_, 3, repeat) != GIF_ERROR && EGifPutExtensionTrailer(file_) != GIF_ERROR;
  }

  GifFileType* file_ = nullptr;
};

bool writeFailed(const std::filesystem::path& path, std::string& error) {
  error = "Cannot write " + path.string() + ".";
  return false;
}

// The palette shared by every frame: a first pass gathers the colours of all
// frames, one frame at a time.
ExportOutcome sharedPalette(const std::shared_ptr<const player::Movie>& movie, liq_attr* attributes,
                            const ProgressSpan& span, Result& result) {
  Histogram histogram(liq_histogram_create(attributes));
  const auto gather = [&](const QImage& picture, int, std::string& error) {
    QuantInput input = quantInput(attributes, picture);
    if (!input.image || liq_histogram_add_image(histogram.get(), attributes, input.image.get()) != LIQ_OK) {
      error = "The colours of the movie could not be reduced for a GIF.";
      return false;
    }
    return true;
  };
  ExportOutcome outcome = walkFrames(movie, allFrames(*movie), span, gather);
  if (!outcome.ok()) return outcome;
  liq_result* quantised = nullptr;
  if (liq_histogram_quantize(histogram.get(), attributes, &quantised) != LIQ_OK) {
    return ExportOutcome::failure("The colours of the movie could not be reduced for a GIF.");
  }
  result.reset(quantised);
  return outcome;
}

}  // namespace

ExportOutcome exportGif(const std::shared_ptr<const player::Movie>& movie, const std::filesystem::path& path,
                        const GifOptions& options, const ExportProgress& progress) {
  if (!(movie->frameRate > 0.0)) return ExportOutcome::failure("The movie has no frame rate, so it has no frame times.");
  const int frameCount = static_cast<int>(movie->frames.size());
  const int passes = options.sharedPalette ? 2 : 1;
  Attributes attributes(liq_attr_create());
  liq_set_speed(attributes.get(), quantiseSpeed);
  Result shared;
  if (options.sharedPalette) {
    ExportOutcome outcome = sharedPalette(movie, attributes.get(), {progress, 0, passes * frameCount}, shared);
    if (!outcome.ok()) return outcome;
  }

  PendingFile file(path);
  GifWriter writer;
  if (!writer.open(file.temporaryPath(), movie->stageWidthPixels(), movie->stageHeightPixels(), options.loop)) {
    return ExportOutcome::failure("Cannot write " + path.string() + ".");
  }
  IndexedFrame indexed;
  QImage previous;
  const auto write = [&](const QImage& picture, int frame, std::string& error) {
    const int delay = gifDelayHundredths(frame - 1, movie->frameRate);
    // A frame that shows what the one before showed keeps its colours.
    if (picture == previous) return writer.putFrame(indexed, delay) || writeFailed(path, error);
    previous = picture;
    QuantInput input = quantInput(attributes.get(), picture);
    Result own;
    if (input.image && !shared) {
      liq_result* quantised = nullptr;
      if (liq_image_quantize(input.image.get(), attributes.get(), &quantised) == LIQ_OK) own.reset(quantised);
    }
    liq_result* result = shared ? shared.get() : own.get();
    if (result == nullptr || !remap(result, input, indexed)) {
      error = "The colours of frame " + std::to_string(frame) + " could not be reduced for a GIF.";
      return false;
    }
    return writer.putFrame(indexed, delay) || writeFailed(path, error);
  };
  ExportOutcome outcome =
      walkFrames(movie, allFrames(*movie), {progress, (passes - 1) * frameCount, passes * frameCount}, write);
  if (!outcome.ok()) return outcome;
  std::string error;
  if (!writer.close() || !file.commit(error)) {
    return ExportOutcome::failure(error.empty() ? "Cannot write " + path.string() + "." : error);
  }
  outcome.writtenFiles.push_back(path.string());
  return outcome;
}

}  // namespace vimbel::exporting
