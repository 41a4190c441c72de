#pragma once
// The Animation editor ("Animation Vimbel"): one scene that plays a sequence
// of up to ten images, or a numbered group of them, on a path, with optional
// scale, opacity and rotate effects and a link over the whole movie. Its state
// is the fields; the GUI shows them, writes the user's edits into them and
// calls the handlers below, which keep movieModified and the model as the
// editor promises.

#include <string>

#include "editors/Editor.h"
#include "editors/animation/AnimationCommands.h"
#include "editors/animation/AnimationDialog.h"
#include "editors/animation/AnimationSession.h"
#include "editors/paths/PathEditor.h"

namespace vimbel {

class AnimationEditor : public Editor {
 public:
  AnimationEditor(const PreviewServices& services, EditorDesktop& desktop);

  AnimationDialog fields;

  // The built-in movie list: entry 0 is New (with its question), 1 and 2 load
  // the sample animations without asking.
  void chooseBuiltInMovie(int entry);

  // "Select files one by one" or "Select a group of files".
  void chooseSelectionMethod(int method);
  // The "..." button of an image box (0..9, firstFileBox, lastFileBox), and
  // leaving a box the user typed in (`previous` is its text before the edit;
  // a refused text gives way to it in the field, and the caller shows the fields).
  void chooseImageForBox(int box);
  void leaveImageBox(int box, const std::string& previous);

  // Leaving the Width or Height box, with the values the boxes hold.
  void leaveSizeBox();
  // Leaving the frame-rate box; false (after a message) for a rate below 1,
  // which leaves the field as it was. The same rate is no change.
  bool leaveFrameRateBox(int frameRate);
  // Leaving a duration, loops or seconds-per-image box: the totals follow.
  // (Typing in the box is what marks the movie changed.)
  void leaveTimingBox();
  void chooseLoopsMode(int mode);
  // The background swatch; true when the user chose a colour.
  bool chooseBackgroundColour();

  // The Preview button (the menu item is preview()): its stricter checks,
  // then the preview.
  void previewButton();
  void preview() override;

  // The Path tab's Edit button: the path editor of the current path type on
  // "Animation Vimbel Path". The caller shows it modally; its OK writes the record.
  PathEditor pathEditor() const;

  // Help beside the image selection, and of the current tab.
  void showImageHelp();
  void showTabHelp();
  // A tab chosen; an open help window changes to the new tab's help.
  void selectTab(int tab);

 protected:
  void buildDefaultMovie() override;
  void dialogToModel() override;
  void modelToDialog() override;
  void resetAfterNew() override;
  MovieSize& previousMovieSize() override { return fields.previousSize; }
  std::any fieldsCopy() const override { return fields; }
  void restoreFields(const std::any& copy) override { fields = std::any_cast<const AnimationDialog&>(copy); }

 private:
  void previewChecked(PreviewForm form);

  AnimationSession session_;
};

}  // namespace vimbel
