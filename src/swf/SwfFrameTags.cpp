/*
 * Encodes ShowFrame and Protect with empty bodies, and SetBackgroundColor with a three-byte RGB
 * body.
 */
#include "swf/SwfFrameTags.h"

#include "swf/SwfRecordWriter.h"

namespace vimbel {

namespace {
constexpr int showFrame = 1;
constexpr int setBackgroundColor = 9;
constexpr int protect = 24;
}  // namespace

void SwfShowFrame::write(SwfStream& out) const {
  writeRecord(out, showFrame, [](SwfStream&) {});
}

void SwfProtect::write(SwfStream& out) const {
  writeRecord(out, protect, [](SwfStream&) {});
}

SwfSetBackgroundColor::SwfSetBackgroundColor(const SwfColour& colour) : colour_(colour) {
  // With alpha cleared, writeColour emits three bytes rather than four.
  colour_.hasAlpha = false;
}

void SwfSetBackgroundColor::write(SwfStream& out) const {
  writeRecord(out, setBackgroundColor, [this](SwfStream& body) { writeColour(body, colour_); });
}

}  // namespace vimbel
