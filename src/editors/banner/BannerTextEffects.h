#pragma once
// The Banner list of built-in text effects. A screen keeps only its choice;
// choosing sets the screen's timing and path points, and every copy to the
// model writes the effect's fixed values into the screen's records again.

#include <array>

#include "editors/banner/BannerDialog.h"
#include "editors/paths/PathKind.h"
#include "model/Model.h"

namespace vimbel {

inline constexpr std::array<const char*, 15> bannerTextEffectNames = {
    "Stationary",       "Blink",         "Coming Together",    "Enlarging",
    "Fade In",          "Fly In",        "Fly In and Out",     "Lines to Letters",
    "Ripple",           "Rotating Letters H", "Rotating Letters V", "Scaling Letters",
    "Slide In",         "Trajectory",    "Typewriter"};

// Whether the effect breaks the text into letters or lines (and so shows
// the screen's delay box and counts pieces in its total).
bool breaksTextApart(int effect);

// The kind of the screen's path for the effect, and so the path editor "Edit
// Path" opens: curved for the effects that fly, straight for "Slide In",
// stationary otherwise.
PathKind bannerPathKind(int effect);

// The user picked entry index of the screen's list: sets the screen's
// timing fields and the points of its path records from the dialog's size,
// then recomputes the totals. Marks the movie modified.
void chooseBannerTextEffect(Model& model, BannerDialog& dialog, int screen, int index);

// Writes the effect's values into the screen's records, timed by the screen's
// effect duration, wait and delay, for a text of pieces letters or lines.
// Records the effect does not name keep their values; missing ones are skipped.
void applyBannerTextEffect(Model& model, const BannerScreen& fields, int screen, int index,
                           int pieces);

}  // namespace vimbel
