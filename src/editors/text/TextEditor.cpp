/*
 * Fits the generic Editor to the Text dialog: the overrides hand building, and copying between
 * fields and model, to the text movie functions, and the handlers update fields before acting.
 * Font, colour and size handlers mark the movie modified before they change anything. A built-in
 * effect replaces the movie and starts a fresh edit history from it.
 */
#include "editors/text/TextEditor.h"

#include "editors/EditorDesktop.h"
#include "editors/EditorKinds.h"
#include "editors/text/TextEffects.h"
#include "editors/text/TextMovie.h"
#include "model/Kinds.h"

namespace vimbel {

TextEditor::TextEditor(const PreviewServices& services, EditorDesktop& desktop)
    : Editor(EditorKind::text, textMovieName, services, desktop) {}

void TextEditor::buildDefaultMovie() { buildDefaultTextMovie(model(), fields); }

void TextEditor::dialogToModel() { textDialogToModel(fields, model()); }

void TextEditor::modelToDialog() { textModelToDialog(model(), fields); }

// Only the timing boxes, with a 2-second effect, and the tab are reset; other fields stay as they
// are.
void TextEditor::resetAfterNew() {
  fields.wait = 0.0f;
  fields.effectDuration = 2.0f;
  fields.hold = 0.0f;
  fields.cleared = 0.0f;
  fields.currentTab = TextTab::movie;
}

void TextEditor::applyTextEffect(int index) {
  // Set before the discard question, which is why the list keeps the chosen entry even on Cancel.
  fields.builtInEffect = index;
  if (!confirmDiscard()) return;
  setTextEffectFields(index, fields, model());
  desktop().showTitle(untitledEditorTitle(kind()));
  desktop().showFields();
  // Copies the new fields into the model so that model and dialog agree before the history is
  // started from them.
  dialogToModel();
  // A built-in effect is a movie of its own, as after New.
  startHistory();
}

void TextEditor::showTextHelp() {
  const HelpContent help = textObjectHelp();
  showHelp(help.caption, help.text);
}

void TextEditor::showTabHelp() {
  const HelpContent help = textTabHelp(fields.currentTab);
  showHelp(help.caption, help.text);
}

void TextEditor::selectTab(TextTab tab) {
  fields.currentTab = tab;
  // With no help window open, the tab is only recorded.
  if (desktop().helpWindowOpen()) showTabHelp();
}

bool TextEditor::chooseColourField(RgbColour& colour) {
  // Marked before the colour dialog opens, so it holds even when the dialog returns false.
  markModified();
  return chooseColour(colour);
}

bool TextEditor::chooseFillColour() { return chooseColourField(fields.fill); }

bool TextEditor::chooseOutlineColour() { return chooseColourField(fields.outline); }

bool TextEditor::chooseBackgroundColour() { return chooseColourField(fields.background); }

void TextEditor::chooseFont(const FontListEntry& entry) {
  markModified();
  chooseListedFont(entry, fields);
}

void TextEditor::typeFont(const std::string& faceName, const FontListEntry* current) {
  markModified();
  typeFontName(faceName, current, fields);
}

void TextEditor::leaveSizeBox() {
  // Without the editor's movie there is nothing to resize.
  if (editorMovie() == nullptr) return;
  // Uses the width and height in the fields, which the boxes wrote there.
  resizeMovie(fields.width, fields.height);
}

PathEditor TextEditor::pathEditor() const {
  // The path kind comes from the Path tab's field, not from the stored effect's kind.
  return PathEditor::forEffect(fields.pathType, model(), textPathName);
}

}  // namespace vimbel
