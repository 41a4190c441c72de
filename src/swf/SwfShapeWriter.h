#pragma once
// Encoders of shape styles and shape records (SHAPEWITHSTYLE and its parts).

#include <vector>

#include "swf/SwfShapeRecords.h"
#include "swf/SwfShapeStyles.h"
#include "swf/SwfStream.h"

namespace vimbel {

void writeFillStyle(SwfStream& out, const SwfFillStyle& style);
void writeLineStyle(SwfStream& out, const SwfLineStyle& style);

// Style index widths of one shape, fixed by the number of its styles.
struct ShapeIndexBits {
  int fillBits = 0;
  int lineBits = 0;
};

// One record as bit fields; an edge too long for one record becomes several.
void writeShapeRecord(SwfStream& out, const SwfShapeRecord& record, ShapeIndexBits bits);

// Fill styles, line styles, index widths, records, then byte alignment.
void writeShapeWithStyle(SwfStream& out, const std::vector<SwfFillStyle>& fills,
                         const std::vector<SwfLineStyle>& lines,
                         const std::vector<SwfShapeRecord>& records);

}  // namespace vimbel
