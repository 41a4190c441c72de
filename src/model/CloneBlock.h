#pragma once
// The seven parameter words of one value a clone effect animates.

namespace vimbel {

struct CloneBlock {
  int p0 = 0;  // 1: start offsets drawn at random, 0: given by p3 and p2
  int p1 = 0;  // 1: end offsets drawn at random, 0: given by p4 and p2
  float p2 = 0.0f;  // progression of the given offsets from piece to piece, percent
  float p3 = 0.0f;  // start offset of the first piece
  float p4 = 0.0f;  // end offset of the first piece
  float p5 = 0.0f;  // delay between pieces, seconds
  float p6 = 0.0f;  // progression of the delays, percent
};

}  // namespace vimbel
