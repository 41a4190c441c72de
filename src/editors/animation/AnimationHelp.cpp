/*
 * Returns the fixed caption and text of the Animation editor's help. The choice rests on an
 * integer constant from the dialog header: the image-selection method for the image help, and the
 * tab for the tab help. Each call builds a new AnimationHelpText from string literals, so calls
 * share no state and can come in any order. In the texts, "\r\r" separates paragraphs and a single
 * "\r" starts a new line.
 */
#include "editors/animation/AnimationHelp.h"

namespace vimbel {

// Only selectGroup gets the group hint. Every other value, including an out-of-range one, falls
// through to the one-by-one hint at the end.
AnimationHelpText animationImageHelp(int selectionMethod) {
  if (selectionMethod == selectGroup) {
    return {"Help and Hints - Animation Object",
        "Choose the first and last files.  They must have the same root names, be appended with a "
        "number, and be located in the same folder.  The first file does not have to include the "
        "number \"1\".  The file numbers must increase but do not have to be sequential. "
        "\r\rExample: wave3, wave4, wave7, wave9, and wave14 is an acceptable set of files. Select "
        "wave3 as first file and wave14 as last file.  The application will automatically find the "
        "other 3 files. \r\rLook at the \"Number of Images Found\" box to see if the application "
        "found the correct number of files."};
  }
  // The limit of 1 to 10 images is written into this literal and is not taken from
  // animationImageBoxes, so a change to the box count does not reach this text.
  return {"Help and Hints - Animation Object",
      "Select each image individually.  You may select between 1 and 10 images.\r\rThe image "
        "types (GIF, JPG or ZUA) must all be the same. \r\rYou cannot leave a blank image "
        "in-between two selected images."};
}

// Matches the movie, timing, scale, opacity, rotate and path tab constants explicitly; every other
// value is handled by the default branch.
AnimationHelpText animationTabHelp(int tab) {
  switch (tab) {
    case movieTab:
      return {"Help and Hints - Movie Properties",
          "The \"Width\" and \"Height\" are in pixels. If you change these values, the text font "
        "size will scale accordingly. Also, the path positions will change to hold their relative "
        "positions in the window."};
    // This text describes the two totals that updateAnimationDurations computes. The sequence
    // total is image count times seconds per image, times loops when the loops are counted. The
    // animation total is wait plus effect plus hold plus cleared.
    case timingTab:
      return {"Help and Hints - Timing Properties",
          "There are 2 sets of timing parameters, one for the images and one for the effects.  The "
        "duration for each is computed automatically.  If the Sequence Duration is less than the "
        "(Effect + Hold) Duration, the last image will be displayed until the effect completes.  "
        "If the Sequence Duration is greater than the (Effect + Hold) Duration, the sequence will "
        "be truncated. \r\rEach image of the sequence will be displayed for the same amount of "
        "time.  The total sequence duration is computed by multiplying the number of images, "
        "seconds per image and number of loops.  If the \"# of loops\" is continuous, the sequence "
        "will loop until the effect completes. The minimum size for one loop is shown in the "
        "Sequence Duration box.\r\r\"Wait Before Start\" allows you to specify a time period when "
        "nothing but the background is shown.\r\"Effect Duration\" defines the time period for any "
        "Path, Scale, Opacity or Rotate Effect.  All effects are assigned the same time "
        "duration.\r\"Hold Duration\" freezes the effects for the specified time period.  The "
        "animation sequence may continue to play through this time period.\r\"Cleared Duration\" "
        "will clear the screen to the background color for the specified time period. \rAll times "
        "are in seconds."};
    case scaleTab:
      return {"Help and Hints - Scale Properties",
          "Check the box to activate this effect.\rThe \"X\" (Horizontal) and \"Y\" (Vertical) axes "
        "can be scaled independently.\rThe scale size must be greater than 0% and can be larger "
        "than 100%.\rThe \"Forward\" pattern goes from start to end.  The \"Forward-Reverse\" "
        "pattern goes from start to end to start.  \rThe speed that the effect occurs is set in "
        "the \"Timing\" tab in the \"Effect Duration\" box"};
    case opacityTab:
      return {"Help and Hints - Opacity Properties",
          "Check the box to activate this effect.\rThe opacity size must be greater than 0% and "
        "less than 100%.\rThe \"Forward\" pattern goes from start to end.  The \"Forward-Reverse\" "
        "pattern goes from start to end to start.  \rThe speed that the effect occurs is set in "
        "the \"Timing\" tab in the \"Effect Duration\" box"};
    case rotateTab:
      return {"Help and Hints - Rotate Properties",
          "Check the box to activate this effect.\rThe number of rotations must be greater than 1. "
        "\rThe speed that the effect occurs is set in the \"Timing\" tab in the \"Effect "
        "Duration\" box"};
    // The path help says the effect is always active; readEffects likewise sets pathOn whenever
    // the path record exists.
    case pathTab:
      return {"Help and Hints - Path Properties",
          "This effect is always active.\rThe \"Forward\" pattern goes from start to end.\rChoose a "
        "path type and click the \"Edit\" button to modify the path definition.\rThe "
        "\"Forward-Reverse\" pattern goes from start to end to start.  \rThe speed that the effect "
        "occurs is set in the \"Timing\" tab in the \"Effect Duration\" box"};
    // The link tab and any unmatched value land here, so every call returns a non-empty caption
    // and text.
    default:
      return {"Help and Hints - Link Properties",
          "The link causes the movie to be \"Hot\".  If the person visiting your web page clicks on "
        "the movie, the browser will open the URL specified in the target window "
        "specified.\r\rCheck the box to activate this effect."};
  }
}

}  // namespace vimbel
