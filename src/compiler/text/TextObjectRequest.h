#pragma once
// The text request of a text object: look 0's text, font, alignments and
// colours, bounded by the frame of the movie being compiled.

#include "compiler/ObjectRun.h"
#include "compiler/text/TextShapeRequest.h"
#include "model/MovieRecord.h"
#include "model/ObjectRecord.h"

namespace vimbel {

// The request for one look's text drawn in the given colours (a button state
// draws its label in the look's label colours).
TextShapeRequest textLookRequest(const ObjectLook& look, const ColourSet& colours,
                                 const MovieRecord& movie);

TextShapeRequest textObjectRequest(const ObjectRecord& object, const MovieRecord& movie);

// Keeps a build's metrics for the compile (unless nothing was built).
void storeTextMetrics(const TextMetrics& metrics, ObjectRun& object);

}  // namespace vimbel
