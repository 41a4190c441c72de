#pragma once
// A Banner screen's total duration: the transition, the wait, the text
// effect, the delays between the pieces of a broken-apart text, the hold and
// the cleared time.

#include "editors/banner/BannerDialog.h"
#include "model/Model.h"

namespace vimbel {

// The letters (one line) or lines of the screen's text, as its text object
// counts lines; 1 line when the object is missing.
int screenTextPieces(const Model& model, const BannerDialog& dialog, int screen);

// The pieces that take part in the screen's total: none unless its text
// effect breaks the text apart.
int screenTimedPieces(const Model& model, const BannerDialog& dialog, int screen);

// Recomputes the total of every screen.
void updateScreenTotals(const Model& model, BannerDialog& dialog);

}  // namespace vimbel
