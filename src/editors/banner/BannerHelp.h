/*
 * Three Help and Hints texts live here as compile-time caption and body pairs: one for a Banner
 * screen's boxes, one for its timing boxes, and one for the text properties dialog. Both pointers
 * of each pair refer to string literals, so the values last for the whole program and nothing owns
 * or frees them. The bodies describe behaviour that other Banner code carries out. Examples are
 * the computed total duration in updateScreenTotals and the delay box that depends on
 * breaksTextApart. A change to that behaviour needs the matching text edited here as well.
 */
#pragma once
// The Help and Hints texts of the Banner editor and its text properties dialog. Paragraphs are separated by
// a carriage return.

namespace vimbel {

// A dialog caption paired with its body. Both point at static literals and are never owned.
struct HelpText {
  // Title-bar text, e.g. "Help and Hints - Banner Timing".
  const char* caption;
  // Body text. A doubled carriage return, as in the timing hints, leaves an empty paragraph
  // between two groups of hints.
  const char* text;
};

// Hints for the per-screen boxes: screen activity, background colour or picture, transition, text
// effect, and the link with its target window.
inline constexpr HelpText bannerObjectHelp = {
    "Help and Hints - Banner Object",
    "Screen 1 must always be active.  Check the \"Screen Active\" box on the other screens to "
    "make them active.\rEach screen can have its own background color or image, text, text "
    "effect, transition, and link. If the image box is blank, the screen color box is shown, "
    "otherwise it is hidden.  Click the color box to edit the background color.\rChoose one of "
    "the built-in transitions and make sure you define a transition duration.\rYou can choose a "
    "GIF or JPG image to replace the screen color by clicking the button that looks like an "
    "outdoor panorama.\rClick the text button to open a dialog that allows you to change text "
    "properties.\rChoose a built-in text effect. It includes a path effect that you can edit by "
    "clicking the \"Edit Path\" button.\rThe link causes the movie to be \"Hot\".  If the person "
    "visiting your web page clicks on the movie, the browser will open the URL specified in the "
    "target window specified.  Check the box to make it active."};

// Hints for the timing boxes. The terms it lists match the sum in updateScreenTotals: transition,
// wait, effect, pieces times delay, hold and cleared.
inline constexpr HelpText bannerTimingHelp = {
    "Help and Hints - Banner Timing",
    "The total screen duration is computed automatically.\r\"Transition Duration\" specifes how "
    "long it takes to transition between the last screen and this screen.\r\"Wait Before Text "
    "Effect\" allows you to specify a time period when nothing but the background is "
    "shown.\r\"Text Effect Duration\" defines the time period for any Path, Scale, Opacity or "
    "Rotate Effect.  All effects are assigned the same time duration.\r\"Hold After Text "
    "Effect\" freezes the animation effects for the specified time period so that the screen can "
    "be displayed for a fixed time before the movie repeats.\r\"Text Cleared Duration\" will "
    "clear the screen to the background color or image for the specified time "
    "period.\r\r\"Delay Between Letters-Lines\" is not always active.  If a predefined text "
    "effect includes a break-apart feature, then this box is displayed.  If this box is "
    "displayed, the text phrase will be broken into pieces and the pieces will inherit the "
    "effects.\rThe pieces are determined as follows: If there is one line in the phrase, the "
    "phrase will be broken into individual letters.  If there is more than one line in the "
    "phrase, the phrase will be broken into individual lines Enter a value for the time delay "
    "before each letter in the phrase starts its effect.\rAll times are in seconds."};

// The text properties dialog, opened from a screen's text button.
inline constexpr HelpText textPropertiesHelp = {
    "Help and Hints - Banner Text Properties",
    "The \"Text Entry\" box is where you type the phrase that you want to appear.  You may enter "
    "one or more lines of text.\rIf you select the text font box, and then press the keyboard "
    "up and down arrows, you can quickly scroll through the font styles and view a sample of "
    "the font.\rThe horizontal and vertical alignment buttons are used to define the center of "
    "the letters or phrase.  The differences in each can best be viewed when you have an active "
    "rotate effect.  Change the rotate axis and view the differences that each alignment parameter "
    "makes.\rEnter a \"Fill Opacity\" of 0%, define an outline width of 1 or 2 pixels, and choose "
    "an outline color to achieve a wireframe text object.  It won't show up in the Font sample "
    "field but when you preview the movie, it will be correctly displayed."};

}  // namespace vimbel
