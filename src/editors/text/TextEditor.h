#pragma once
// The Text editor ("Text Vimbel"): one scene that shows one phrase with a
// path, scale, opacity and rotate effect, an optional break-apart into
// letters or lines, an optional link and a clear-screen phase. Its state is
// the fields; the GUI shows them, writes the user's edits into them and calls
// the handlers below, which keep movieModified and the model as the editor
// promises.

#include "editors/Editor.h"
#include "editors/paths/PathEditor.h"
#include "editors/text/TextDialogFields.h"
#include "editors/text/TextFontChoice.h"
#include "editors/text/TextHelp.h"

namespace vimbel {

class TextEditor : public Editor {
 public:
  TextEditor(const PreviewServices& services, EditorDesktop& desktop);

  TextDialogFields fields;

  // A built-in effect chosen in the effect list (0..13). Asks about unsaved
  // changes first; Cancel leaves everything but the list's entry as it was.
  void applyTextEffect(int index);

  // Help buttons: the text object's, and the current tab's.
  void showTextHelp();
  void showTabHelp();
  // A tab chosen; an open help window changes to the new tab's help.
  void selectTab(TextTab tab);

  // Colour swatch clicks; true when the user chose a colour.
  bool chooseFillColour();
  bool chooseOutlineColour();
  bool chooseBackgroundColour();

  // The font list and box.
  void chooseFont(const FontListEntry& entry);
  void typeFont(const std::string& faceName, const FontListEntry* current);

  // Leaving the Width or Height box, with the values the boxes hold.
  void leaveSizeBox();

  // The Path tab's Edit button: the path editor of the current path type on
  // the "Text Vimbel Path" effect. The caller shows it modally; its OK writes
  // the record.
  PathEditor pathEditor() const;

 protected:
  void buildDefaultMovie() override;
  void dialogToModel() override;
  void modelToDialog() override;
  void resetAfterNew() override;
  bool copiesBeforePublish() const override { return true; }
  MovieSize& previousMovieSize() override { return fields.previousSize; }
  std::any fieldsCopy() const override { return fields; }
  void restoreFields(const std::any& copy) override { fields = std::any_cast<const TextDialogFields&>(copy); }

 private:
  bool chooseColourField(RgbColour& colour);
};

}  // namespace vimbel
