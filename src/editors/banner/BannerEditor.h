#pragma once
// The Banner editor ("Banner Ad Vimbel"): up to five screens, each with a
// colour or picture, one text with its effect, a transition into it and a
// link. Its state is the fields; the GUI shows them, writes the user's edits
// into them and calls the handlers below, which keep movieModified and the
// model as the editor promises.

#include <string>

#include "editors/Editor.h"
#include "editors/banner/BannerDialog.h"
#include "editors/paths/PathEditor.h"

namespace vimbel {

class ObjectRecord;

class BannerEditor : public Editor {
 public:
  BannerEditor(const PreviewServices& services, EditorDesktop& desktop);

  BannerDialog fields;

  // A screen tab chosen (1..5).
  void selectScreen(int screen);
  // A text effect chosen in a screen's list.
  void chooseTextEffect(int screen, int index);
  // Leaving a timing box: the totals follow.
  void leaveTimingBox();
  // Leaving the Width or Height box, with the values the boxes hold.
  void leaveSizeBox();
  // A common ad size chosen (an index into bannerSizes): the movie is
  // resized to it as by the boxes.
  void chooseSize(int index);
  // The image button of a screen; true when the screen took a picture.
  bool chooseImage(int screen);
  // The colour swatches: the current screen's (written into its scene at
  // once) and the movie background's; true when the user chose a colour.
  bool chooseScreenColour();
  bool chooseMovieBackground();
  // The text button: the object the text properties dialog edits (null when
  // missing), and what the dialog returned once it closed.
  ObjectRecord* beginTextEdit(int screen);
  void endTextEdit(int screen, const std::string& text);
  // "Edit Path": the path editor the screen's text effect calls for, on its
  // path. The caller shows it modally; its OK writes the record.
  PathEditor pathEditor(int screen) const;
  // The built-in movie list: the empty entry is New, "Slide Show" loads it.
  void chooseBuiltInMovie(int index);

  void showObjectHelp();
  void showTimingHelp();

 protected:
  void buildDefaultMovie() override;
  void dialogToModel() override;
  void modelToDialog() override;
  void resetAfterNew() override;
  // Publishing what the user sees: the fields reach the model first, or the
  // edits since the last Preview or Save would be left out of the movie.
  bool copiesBeforePublish() const override { return true; }
  MovieSize& previousMovieSize() override { return fields.previousSize; }
  std::any fieldsCopy() const override { return fields; }
  void restoreFields(const std::any& copy) override { fields = std::any_cast<const BannerDialog&>(copy); }
};

}  // namespace vimbel
