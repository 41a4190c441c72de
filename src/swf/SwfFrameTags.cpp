#include "swf/SwfFrameTags.h"

#include "swf/SwfRecordWriter.h"

namespace vimbel {

namespace {
constexpr int kShowFrame = 1;
constexpr int kSetBackgroundColor = 9;
constexpr int kProtect = 24;
}  // namespace

void SwfShowFrame::write(SwfStream& out) const {
  writeRecord(out, kShowFrame, [](SwfStream&) {});
}

void SwfProtect::write(SwfStream& out) const {
  writeRecord(out, kProtect, [](SwfStream&) {});
}

SwfSetBackgroundColor::SwfSetBackgroundColor(const SwfColor& colour) : colour_(colour) {
  colour_.hasAlpha = false;
}

void SwfSetBackgroundColor::write(SwfStream& out) const {
  writeRecord(out, kSetBackgroundColor, [this](SwfStream& body) { writeColor(body, colour_); });
}

}  // namespace vimbel
