#pragma once
// Breaks a text object apart for an effect: into its letters when look 0's
// lineCount is 1, otherwise into that many lines. Each piece becomes a shape
// of its own; the object's textPieces, pieceCount and lineStep say what and
// where the pieces are.

#include "compiler/CompileContext.h"

namespace vimbel {

void splitTextObject(CompileContext& context, ObjectEntry& entry);

// The w-th line of a text (lines end at CR; each next one starts after the
// CR LF pair), right-trimmed; a missing or empty line is a single space.
std::string textLine(const std::string& text, int w);

}  // namespace vimbel
