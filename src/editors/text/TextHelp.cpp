/*
 * Returns fixed caption and body pairs for the Text editor's help buttons: one for the text object
 * and one per tab, chosen by a switch on TextTab. Paragraphs inside a body are separated by
 * carriage returns. The scale, opacity, rotate and path bodies end with shared sentences kept in
 * two constants, which are appended rather than repeated.
 */
#include "editors/text/TextHelp.h"

namespace vimbel {

namespace {

// The last sentence of the scale, opacity, rotate and path bodies; it has no trailing separator
// because nothing follows it.
constexpr const char* effectSpeed =
    "The speed that the effect occurs is set in the \"Timing\" tab in the \"Effect Duration\" box";
// Inserted before effectSpeed in the scale and opacity bodies only. It ends with a carriage return
// so that the next sentence starts a new paragraph.
constexpr const char* patterns =
    "The \"Forward\" pattern goes from start to end.  The \"Forward-Reverse\" pattern goes from start "
    "to end to start.  \r";

}  // namespace

// Each call builds a new HelpContent from literals and returns it by value.
HelpContent textObjectHelp() {
  return {"Help and Hints - Text Object",
          "The \"Text Entry\" box is where you type the phrase that you want to appear.  You may enter "
          "one or more lines of text.\r"
          "If you select the text font box, and then press the keyboard up and down arrows, you can "
          "quickly scroll through the font styles and view a sample of the font.\r"
          "The horizontal and vertical alignment buttons are used to define the center of the letters "
          "or phrase.  The differences in each can best be viewed when you have an active rotate "
          "effect.  Change the rotate axis and view the differences that each alignment parameter "
          "makes.\r"
          "Enter a \"Fill Opacity\" of 0%, define an outline width of 1 or 2 pixels, and choose an "
          "outline color to achieve a wireframe text object.  It won't show up in the Font sample "
          "field but when you preview the movie, it will be correctly displayed."};
}

// Picks the body by tab; every caption shares the same "Help and Hints" prefix followed by the
// tab's subject.
HelpContent textTabHelp(TextTab tab) {
  switch (tab) {
    case TextTab::movie:
      return {"Help and Hints - Movie Properties",
              "The \"Width\" and \"Height\" are in pixels. If you change these values, the text font "
              "size will scale accordingly. Also, the path positions will change to hold their "
              "relative positions in the window."};
    case TextTab::timing:
      return {"Help and Hints - Timing Properties",
              "The total effect duration is computed by adding the values in each of the four "
              "boxes.\r\r"
              "\"Wait Before Text Effect\" allows you to specify a time period when nothing but the "
              "background is shown.\r"
              "\"Text Effect Duration\" defines the time period for any Path, Scale, Opacity or "
              "Rotate Effect.  All effects are assigned the same time duration.\r"
              "\"Hold After Text Effect\" freezes the text effects for the specified time period so "
              "that the text object can be displayed for a fixed time before the movie repeats.\r"
              "\"Text Cleared Duration\" will clear the screen to the background color for the "
              "specified time period. \r"
              "All times are in seconds."};
    // The first literal is wrapped in std::string so that + appends the char-pointer constants as
    // text instead of adding pointers.
    case TextTab::scale:
      return {"Help and Hints - Scale Properties",
              std::string("Check the box to activate this effect.\r"
                          "The \"X\" (Horizontal) and \"Y\" (Vertical) axes can be scaled "
                          "independently.\r"
                          "The scale size must be greater than 0% and can be larger than 100%.\r") +
                  patterns + effectSpeed};
    // Same layout as the scale body: the activation line, the range rule, then patterns and
    // effectSpeed.
    case TextTab::opacity:
      return {"Help and Hints - Opacity Properties",
              std::string("Check the box to activate this effect.\r"
                          "The opacity size must be greater than 0% and less than 100%.\r") +
                  patterns + effectSpeed};
    case TextTab::rotate:
      return {"Help and Hints - Rotate Properties",
              std::string("Check the box to activate this effect.\r"
                          "The number of rotations must be greater than 1. \r") +
                  effectSpeed};
    // The path body writes its own pattern sentences around the Edit hint instead of using
    // patterns, so editing patterns does not change it.
    case TextTab::path:
      return {"Help and Hints - Path Properties",
              std::string("This effect is always active.\r"
                          "The \"Forward\" pattern goes from start to end.\r"
                          "Choose a path type and click the \"Edit\" button to modify the path "
                          "definition.\r"
                          "The \"Forward-Reverse\" pattern goes from start to end to start.  \r") +
                  effectSpeed};
    // The link and timing bodies make blank paragraphs with a doubled carriage return.
    case TextTab::link:
      return {"Help and Hints - Link Properties",
              "The link causes the movie to be \"Hot\".  If the person visiting your web page clicks "
              "on the movie, the browser will open the URL specified in the target window "
              "specified.\r\r"
              "Check the box to activate this effect."};
    case TextTab::special:
      break;
  }
  // Reached for TextTab::special through the break above, and for any value the switch does not
  // list, so the function always returns a body.
  return {"Help and Hints - Special Properties",
          "Check the box to activate this effect.  If this box is unchecked, the text phrase will move "
          "as one object.  If this box is checked, the text phrase will be broken into pieces and the "
          "pieces will inherit the effects.\r"
          "The pieces are determined as follows: If there is one line in the phrase, the phrase will "
          "be broken into individual letters.  If there is more than one line in the phrase, the "
          "phrase will be broken into individual lines.\r"
          "The \"Delay Time\" specifies the time delay before each piece of the phrase begins the "
          "defined effect."};
}

}  // namespace vimbel
