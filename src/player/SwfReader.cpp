/*
 * Turns uncompressed SWF bytes into a shared Movie. readSwfFile loads a file of at most 64 MiB and
 * hands the bytes to readSwf. readSwf checks the header, then walks the tags: each tag's 16-bit
 * header holds the code in its upper 10 bits and the length in its lower 6, and a length of 0x3F
 * means a 32-bit length follows. Each tag body gets its own SwfBitReader and goes to TagParser.
 * TagParser gathers display tags and actions into the current frame and files characters by id in
 * the movie. finish() must run after the loop so that trailing tags are kept. Errors name the tag
 * code and its byte offset.
 */
#include "player/SwfReader.h"

#include <fstream>
#include <vector>

#include "player/ActionReader.h"
#include "player/AdpcmDecoder.h"
#include "player/BitmapDecoder.h"
#include "player/ButtonReader.h"
#include "player/ShapeReader.h"
#include "player/SwfRecords.h"

namespace vimbel::player {
namespace {

enum TagCode : int {
  End = 0,
  ShowFrame = 1,
  DefineShape = 2,
  SetBackgroundColor = 9,
  DoAction = 12,
  DefineSound = 14,
  DefineButtonSound = 17,
  DefineBitsJpeg2 = 21,
  DefineShape2 = 22,
  Protect = 24,
  PlaceObject2 = 26,
  RemoveObject2 = 28,
  DefineShape3 = 32,
  DefineButton2 = 34,
  DefineBitsLossless2 = 36,
};

// The largest file read at all; movies of this program are far smaller.
constexpr std::uintmax_t maxFileBytes = 64u * 1024u * 1024u;

// The optional fields follow in the same order as their flag bits, so the reads must keep this
// order. For example, flags 0x06 read a character id and then a matrix.
PlaceObject readPlaceObject2(SwfBitReader& in) {
  PlaceObject place;
  const int flags = in.u8();
  place.depth = in.u16();
  place.move = (flags & 0x01) != 0;
  if (flags & 0x02) place.characterId = in.u16();
  if (flags & 0x04) place.matrix = readMatrix(in);
  if (flags & 0x08) place.colourTransform = readColourTransformWithAlpha(in);
  if (flags & 0x10) place.ratio = in.u16();
  if (flags & 0x20) in.string();  // instance name: nothing here addresses it
  if (flags & 0x40) place.clipDepth = in.u16();
  return place;
}

// Flags: bit 0 selects stereo, bits 2–3 index the rate table, and the top four bits give the
// format. Only format 1 is decoded; other formats keep empty samples. For example, 0x1D gives
// format 1, rate index 3 (44100 Hz) and stereo.
Sound readSound(SwfBitReader& in) {
  static constexpr int rates[] = {5512, 11025, 22050, 44100};
  const int flags = in.u8();
  const std::uint32_t sampleFrames = in.u32();
  Sound sound;
  sound.decoded.sampleRate = rates[(flags >> 2) & 3];
  sound.decoded.channels = (flags & 1) ? 2 : 1;
  const auto data = in.rest();
  // ok() also catches a sample count that was cut short.
  if ((flags >> 4) == 1 && in.ok()) {
    sound.decoded.samples = decodeAdpcm(data, sound.decoded.channels, sampleFrames);
  }
  return sound;
}

// Holds the movie being filled and frame_, the frame built from tags up to the next ShowFrame.
class TagParser {
 public:
  explicit TagParser(Movie& movie) : movie_(movie) {}

  // False with error() set when the body is malformed.
  bool parse(int code, std::span<const std::uint8_t> body) {
    SwfBitReader in(body);
    switch (code) {
      case ShowFrame:
        movie_.frames.push_back(std::move(frame_));
        // The frame is reassigned after the move so that the next frame surely starts empty.
        frame_ = {};
        return true;
      case PlaceObject2:
        frame_.displayTags.emplace_back(readPlaceObject2(in));
        return in.ok();
      case RemoveObject2:
        frame_.displayTags.emplace_back(RemoveObject{in.u16()});
        return in.ok();
      case SetBackgroundColor:
        frame_.displayTags.emplace_back(SetBackground{readRgb(in)});
        return in.ok();
      case Protect:
        movie_.isProtected = true;
        return true;
      case DoAction:
        return parseDoAction(in);
      case DefineShape:
        return defineShape(in, 1);
      case DefineShape2:
        return defineShape(in, 2);
      case DefineShape3:
        return defineShape(in, 3);
      case DefineBitsJpeg2:
        return defineBitmap(in, [](std::span<const std::uint8_t> data) { return decodeJpeg(data); }, true);
      case DefineBitsLossless2:
        return defineBitmap(in, [](std::span<const std::uint8_t> data) { return decodeLossless2(data); }, false);
      case DefineButton2:
        return defineButton(in);
      case DefineButtonSound:
        return attachButtonSounds(in);
      case DefineSound: {
        const std::uint16_t id = in.u16();
        Sound sound = readSound(in);
        // define always succeeds, so only a cut-short id or header makes this tag fail.
        return in.ok() && define(id, std::move(sound));
      }
      default:
        return true;  // a tag this player has no use for
    }
  }

  // Tags after the last ShowFrame still make up a frame of their own.
  void finish() {
    // This keeps trailing tags, and it also gives a movie with no ShowFrame one empty frame. A
    // file ending in ShowFrame then End adds nothing here.
    if (!frame_.displayTags.empty() || !frame_.actions.empty() || movie_.frames.empty()) {
      movie_.frames.push_back(std::move(frame_));
    }
  }

 private:
  // Each DoAction tag becomes one action list, appended to the current frame in file order.
  bool parseDoAction(SwfBitReader& in) {
    auto actions = readActions(in);
    if (!actions) return false;
    frame_.actions.push_back(std::move(*actions));
    return true;
  }

  bool defineShape(SwfBitReader& in, int version) {
    const std::uint16_t id = in.u16();
    auto shape = readShape(in, version);
    return shape && define(id, std::move(*shape));
  }

  template <typename Decode>
  bool defineBitmap(SwfBitReader& in, Decode decode, bool isJpeg) {
    const std::uint16_t id = in.u16();
    const auto data = in.rest();
    // A body shorter than the two-byte id fails here.
    if (!in.ok()) return false;
    DecodedBitmap decoded = decode(data);
    if (auto* failure = std::get_if<std::string>(&decoded)) {
      movie_.warnings.push_back("bitmap " + std::to_string(id) + ": " + *failure);
      // A decode failure becomes a warning, not a parse error. The id stays undefined, so a later
      // tag with the same id can still define it.
      return true;
    }
    Bitmap bitmap{std::get<QImage>(std::move(decoded)), {}};
    if (isJpeg) bitmap.jpegFile = jpegFileOf(data);
    return define(id, std::move(bitmap));
  }

  bool defineButton(SwfBitReader& in) {
    const std::uint16_t id = in.u16();
    auto button = readButton2(in);
    return button && define(id, std::move(*button));
  }

  bool attachButtonSounds(SwfBitReader& in) {
    const std::uint16_t id = in.u16();
    auto sounds = readButtonSounds(in);
    if (!sounds) return false;
    // Sounds attach only to a Button already defined with this id. A tag for an unknown id, or for
    // another kind of character, is dropped but still counts as parsed. A second tag for the same
    // button replaces the first one's sounds.
    const auto it = movie_.characters.find(id);
    if (it != movie_.characters.end()) {
      if (auto* button = std::get_if<Button>(&it->second)) button->sounds = *sounds;
    }
    return true;
  }

  // The first definition of an id counts, as in other players.
  template <typename T>
  bool define(std::uint16_t id, T&& character) {
    // try_emplace leaves an existing entry untouched, so a repeated id is quietly discarded.
    movie_.characters.try_emplace(id, std::forward<T>(character));
    return true;
  }

  Movie& movie_;
  Frame frame_;
};

std::string tagError(int code, std::size_t offset, const char* what) {
  return "Tag " + std::to_string(code) + " at byte " + std::to_string(offset) + " " + what + ".";
}

}  // namespace

SwfReadResult readSwf(std::span<const std::uint8_t> bytes) {
  SwfBitReader in(bytes);
  const auto signature = in.bytes(3);
  // Accepts "FWS" or "CWS"; the second case is rejected just below.
  if (!in.ok() || signature[1] != 'W' || signature[2] != 'S' ||
      (signature[0] != 'F' && signature[0] != 'C')) {
    return {nullptr, "Not an SWF file."};
  }
  if (signature[0] == 'C') return {nullptr, "Compressed SWF files are not supported."};
  auto movie = std::make_shared<Movie>();
  movie->version = in.u8();
  in.u32();  // file length: the bytes themselves say where the file ends
  movie->stage = readRect(in);
  // The frame rate is 8.8 fixed point: 0x1800 / 256 gives 24.0 frames per second.
  movie->frameRate = in.u16() / 256.0;
  movie->headerFrameCount = in.u16();
  if (!in.ok()) return {nullptr, "The SWF header is cut short."};
  if (movie->version < 1 || movie->version > 10) {
    return {nullptr, "SWF version " + std::to_string(movie->version) + " is not supported."};
  }

  TagParser parser(*movie);
  while (!in.atEnd()) {
    const std::size_t offset = in.position();
    const std::uint16_t header = in.u16();
    // For example, header 0x00BF gives code 2 with length 0x3F, so the real length is read from
    // the next four bytes.
    const int code = header >> 6;
    std::uint32_t length = header & 0x3F;
    if (length == 0x3F) length = in.u32();
    if (!in.ok()) return {nullptr, tagError(code, offset, "has a cut-short header")};
    const auto body = in.bytes(length);
    if (!in.ok()) return {nullptr, tagError(code, offset, "runs past the end of the file")};
    // Every tag is counted, including unknown ones and End. Counting happens before the End check.
    ++movie->tagCounts[code];
    // Bytes after End are ignored. A file with no End stops when the data runs out.
    if (code == End) break;
    if (!parser.parse(code, body)) return {nullptr, tagError(code, offset, "is malformed")};
  }
  parser.finish();
  return {std::move(movie), {}};
}

SwfReadResult readSwfFile(const std::filesystem::path& path) {
  std::error_code error;
  // The size check comes before the buffer is allocated, so an oversized file is never read into
  // memory.
  const auto size = std::filesystem::file_size(path, error);
  if (error) return {nullptr, "Cannot open " + path.string() + "."};
  if (size > maxFileBytes) return {nullptr, path.string() + " is too large for an SWF movie."};
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // The read must fill the whole buffer; a short read counts as a failure.
  if (!file || !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return {nullptr, "Cannot read " + path.string() + "."};
  }
  return readSwf(bytes);
}

}  // namespace vimbel::player
