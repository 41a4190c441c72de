#include "swf/SwfMovie.h"

#include <sstream>
#include <utility>

#include "platform/AtomicFileWrite.h"
#include "swf/SwfRecordWriter.h"

namespace vimbel {

namespace {

constexpr int version = 4;
constexpr int endTag = 0;
// The frame RECT is written with at least 15-bit fields, which hold sizes up
// to 16383 twips (819 pixels); larger movies get wider fields, so the header
// stays valid and its frame size exact.
constexpr int frameRectBits = 15;

SwfStream movieHeader(std::size_t bodySize, std::int32_t width, std::int32_t height, int rate,
                      std::uint16_t frameCount) {
  SwfStream rect;
  writeRect(rect, SwfRect(0, 0, width, height), frameRectBits);
  constexpr std::size_t fixedBytes = 3 + 1 + 4 + 2 + 2;

  SwfStream header;
  for (char letter : {'F', 'W', 'S'}) header.writeU8(static_cast<std::uint8_t>(letter));
  header.writeU8(version);
  header.writeU32(static_cast<std::uint32_t>(fixedBytes + rect.size() + bodySize));
  header.appendStream(rect);
  header.writeU8(0);  // 8.8 fixed point: no fraction
  header.writeU8(static_cast<std::uint32_t>(rate));
  header.writeU16(frameCount);
  return header;
}

}  // namespace

SwfTag& SwfMovie::addTag(std::unique_ptr<SwfTag> tag) {
  if (tag->isFrameEnd()) ++frameCount_;
  tags_.push_back(std::move(tag));
  return *tags_.back();
}

bool SwfMovie::writeTo(std::ostream& out, std::int32_t width, std::int32_t height,
                       int rate) const {
  if (overfull()) return false;
  SwfStream body;
  for (const auto& tag : tags_) tag->write(body);
  SwfStream end;
  body.writeTag(endTag, end);
  SwfStream header = movieHeader(body.size(), width, height, rate, frameCount_);
  const bool headerWritten = header.writeToFile(out);
  return body.writeToFile(out) && headerWritten;
}

bool SwfMovie::writeFile(const std::filesystem::path& path, std::int32_t width,
                         std::int32_t height, int rate) const {
  // Written whole beside the path first, so that a full disk keeps the earlier movie.
  std::ostringstream bytes;
  return writeTo(bytes, width, height, rate) && writeFileAtomically(path, bytes.view());
}

}  // namespace vimbel
