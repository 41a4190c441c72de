#pragma once
// Tags that end frames or set movie-wide state: ShowFrame, Protect,
// SetBackgroundColor.

#include "swf/SwfRecords.h"
#include "swf/SwfTag.h"

namespace vimbel {

class SwfShowFrame : public SwfTag {
 public:
  void write(SwfStream& out) const override;
  bool isFrameEnd() const override { return true; }
};

// Protect without a password: players refuse to import the movie.
class SwfProtect : public SwfTag {
 public:
  void write(SwfStream& out) const override;
};

class SwfSetBackgroundColor : public SwfTag {
 public:
  // The colour is written as RGB whatever alpha it was made with.
  explicit SwfSetBackgroundColor(const SwfColour& colour);
  const SwfColour& colour() const { return colour_; }
  void write(SwfStream& out) const override;

 private:
  SwfColour colour_;
};

}  // namespace vimbel
