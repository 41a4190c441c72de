#pragma once
// A shape character (DefineShape3). A builder adds its styles, closes them,
// then adds the outline records: a style change first, SwfEndShape last.

#include <cstdint>
#include <vector>

#include "swf/SwfRecords.h"
#include "swf/SwfShapeRecords.h"
#include "swf/SwfShapeStyles.h"
#include "swf/SwfTag.h"

namespace vimbel {

class SwfShape : public SwfCharacter {
 public:
  // The bounds are the caller's; the shape never measures its edges.
  SwfShape(std::uint16_t id, const SwfRect& bounds) : SwfCharacter(id), bounds_(bounds) {}

  // Each returns the 1-based index of the new style, or 0 once the styles
  // are closed.
  int addFillStyle(SwfFillStyle style);
  int addSolidFill(const SwfColour& colour);
  int addLineStyle(int width, const SwfColour& colour);
  void closeStyles() { stylesClosed_ = true; }

  void addRecord(const SwfShapeRecord& record) { records_.push_back(record); }

  const SwfRect& bounds() const { return bounds_; }
  const std::vector<SwfFillStyle>& fillStyles() const { return fillStyles_; }
  const std::vector<SwfLineStyle>& lineStyles() const { return lineStyles_; }
  const std::vector<SwfShapeRecord>& records() const { return records_; }

  void write(SwfStream& out) const override;

 private:
  SwfRect bounds_;
  std::vector<SwfFillStyle> fillStyles_;
  std::vector<SwfLineStyle> lineStyles_;
  bool stylesClosed_ = false;
  std::vector<SwfShapeRecord> records_;
};

}  // namespace vimbel
