#pragma once
// The tag objects a movie is made of. A tag holds plain values; `write`
// appends its complete tag record (header and body) to a stream.

#include <cstddef>
#include <cstdint>

#include "swf/SwfStream.h"

namespace vimbel {

class SwfTag {
 public:
  virtual ~SwfTag() = default;
  virtual void write(SwfStream& out) const = 0;
  // True only for ShowFrame, which ends a frame.
  virtual bool isFrameEnd() const { return false; }

 protected:
  SwfTag() = default;
  SwfTag(const SwfTag&) = default;
  SwfTag& operator=(const SwfTag&) = default;

  // Writes the record of tag `code` whose body `writeBody` produces, straight
  // into `out`; the header, led by the body's length, is filled in after it.
  template <typename WriteBody>
  static void writeRecord(SwfStream& out, int code, WriteBody&& writeBody) {
    const std::size_t start = out.beginTag();
    writeBody(out);
    out.endTag(code, start);
  }
};

// A defining tag (shape, bitmap, button, sound) with the id its movie gave
// it (SwfMovie::characterIds).
class SwfCharacter : public SwfTag {
 public:
  std::uint16_t characterId() const { return id_; }

 protected:
  explicit SwfCharacter(std::uint16_t id) : id_(id) {}

 private:
  std::uint16_t id_;
};

}  // namespace vimbel
