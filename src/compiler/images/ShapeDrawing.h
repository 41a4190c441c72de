#pragma once
// Turns figure geometry and fill numbers into shape records and styles.

#include "compiler/images/FillGeometry.h"
#include "compiler/images/Outline.h"
#include "swf/SwfRecords.h"
#include "swf/SwfShape.h"

namespace vimbel {

// One style change selecting fill 1 = fillIndex and the line, moving to the
// outline's start; then its edges and the end of the shape.
void drawOutline(SwfShape& shape, const Outline& outline, int fillIndex, int lineIndex);

SwfMatrix toSwfMatrix(const FillMatrix& matrix);

// The bounds every builder gives its shape: the movie frame around the origin,
// divided by the object's base scale.
SwfRect frameBounds(int movieWidth, int movieHeight, double boundsScale = 1.0);

}  // namespace vimbel
