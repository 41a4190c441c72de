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

// Ids of the characters of one movie: 1, 2, 3 ... in construction order. The
// count restarts after each movie file is written (SwfMovie::writeFile).
std::uint16_t nextCharacterId();
void resetCharacterIds();

// A defining tag (shape, bitmap, button, sound); takes the next character id
// when it is constructed.
class SwfCharacter : public SwfTag {
 public:
  std::uint16_t characterId() const { return id_; }

 protected:
  SwfCharacter() : id_(nextCharacterId()) {}

 private:
  std::uint16_t id_;
};

}  // namespace vimbel
