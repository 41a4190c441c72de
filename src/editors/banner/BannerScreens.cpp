/*
 * Handles per-screen user actions. Switching screens reads the scene's colour into the dialog's
 * one shared screen swatch, and the swatch writes back to the scene of currentScreen. showScreen
 * must therefore run first, or the wrong scene changes. The text button pushes the screen's text
 * into its object before the text properties dialog and reads it back afterwards.
 */
#include "editors/banner/BannerScreens.h"

#include "editors/banner/BannerRecordNames.h"
#include "editors/banner/BannerTiming.h"
#include "editors/textproperties/TextPropertiesDialog.h"

namespace vimbel {

namespace {

bool chooseColour(Model& model, RgbColour& colour, Ui& ui) {
  // The flag is set before asking, so cancelling the colour picker still marks the movie changed.
  model.movieModified = true;
  const std::optional<RgbColour> chosen = ui.chooseColour(colour);
  if (chosen) colour = *chosen;
  return chosen.has_value();
}

}  // namespace

void showScreen(const Model& model, BannerDialog& dialog, int screen) {
  dialog.currentScreen = screen;
  if (const SceneRecord* scene = model.findScene(bannerRecordName("Scene", screen)))
    dialog.screenColour = {scene->backgroundRed, scene->backgroundGreen, scene->backgroundBlue};
}

bool chooseScreenColour(Model& model, BannerDialog& dialog, Ui& ui) {
  const bool confirmed = chooseColour(model, dialog.screenColour, ui);
  // The scene is written even on cancel; the swatch then still holds the colour showScreen read,
  // unless it was edited since.
  if (SceneRecord* scene = model.findScene(bannerRecordName("Scene", dialog.currentScreen))) {
    scene->backgroundRed = dialog.screenColour.red;
    scene->backgroundGreen = dialog.screenColour.green;
    scene->backgroundBlue = dialog.screenColour.blue;
  }
  return confirmed;
}

bool chooseMovieBackground(Model& model, BannerDialog& dialog, Ui& ui) {
  return chooseColour(model, dialog.background, ui);
}

ObjectRecord* beginScreenTextEdit(Model& model, const BannerDialog& dialog, int screen) {
  ObjectRecord* object = model.findObject(bannerRecordName("Object", screen));
  if (object != nullptr) object->looks[0].text = dialog.screen(screen).text;
  return object;
}

void endScreenTextEdit(const Model& model, BannerDialog& dialog, int screen,
                       const std::string& text) {
  dialog.screen(screen).text = withoutTrailingBlanksAndLineEnds(text);
  // Every screen is recomputed, because a change in text length or line count changes the piece
  // count and so the total.
  updateScreenTotals(model, dialog);
}

}  // namespace vimbel
