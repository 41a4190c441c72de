#pragma once
// What the user does to one screen of the Banner editor besides typing into
// its boxes: switching screens, the colour swatches and the text button.

#include <string>

#include "editors/banner/BannerDialog.h"
#include "model/Model.h"
#include "platform/Ui.h"

namespace vimbel {

// Makes screen the current one and copies its scene's colour into the
// dialog's screen colour.
void showScreen(const Model& model, BannerDialog& dialog, int screen);

// The current screen's colour swatch: the chosen colour goes into the
// current screen's scene at once. Returns whether the user confirmed; the
// movie counts as modified either way.
bool chooseScreenColour(Model& model, BannerDialog& dialog, Ui& ui);

// The movie background swatch: kept in the dialog until the next copy.
bool chooseMovieBackground(Model& model, BannerDialog& dialog, Ui& ui);

// The text button of a screen: gives the screen's text object the screen's
// text and returns it for the text properties dialog (null when missing).
ObjectRecord* beginScreenTextEdit(Model& model, const BannerDialog& dialog, int screen);

// After the text properties dialog: the screen takes its text without
// trailing blanks and line ends, and the totals are recomputed.
void endScreenTextEdit(const Model& model, BannerDialog& dialog, int screen,
                       const std::string& text);

}  // namespace vimbel
