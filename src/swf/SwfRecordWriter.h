#pragma once
// Encoders of the core records. Each derives its field widths from the values
// and leaves the stream byte-aligned after its bit fields.

#include "swf/SwfRecords.h"
#include "swf/SwfStream.h"

namespace vimbel {

// RGB, or RGBA when the colour has alpha.
void writeColour(SwfStream& out, const SwfColour& colour);
// RGBA whatever the colour's flag says (shape styles need it).
void writeRgba(SwfStream& out, const SwfColour& colour);
void writeRect(SwfStream& out, const SwfRect& rect);
// RECT with a minimum field width; the movie header asks for 15 bits.
void writeRect(SwfStream& out, const SwfRect& rect, int minimumBits);
void writeMatrix(SwfStream& out, const SwfMatrix& matrix);
void writeColourTransform(SwfStream& out, const SwfColourTransform& transform);

}  // namespace vimbel
