#pragma once
// The Text editor's window ("Text Vimbel"): the text with its font and
// colours, the font sample, the built-in effect chooser and the eight tabs of
// settings, bound to the toolkit-free TextEditor.

#include <QButtonGroup>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <vector>

#include "editors/text/TextEditor.h"
#include "gui/EditorWindow.h"

namespace vimbel::gui {

class ColourSwatch;
class FontSample;

class TextEditorWindow : public EditorWindow {
 public:
  explicit TextEditorWindow(Launcher& launcher);

  Editor& editor() override { return editor_; }
  TextEditor& textEditor() { return editor_; }
  QTabWidget& tabs() { return *tabs_; }
  QPlainTextEdit& textBox() { return *textBox_; }
  // Opens the path editor of the path type, as the Path tab's Edit button does.
  void editPath();

  void selectFirstTab() override;

 protected:
  void showOwnFields() override;

 private:
  QWidget* buildTextArea();
  QWidget* buildEffectChooser();
  QWidget* buildTabs();
  QWidget* movieTab();
  QWidget* timingTab();
  QWidget* scaleTab();
  QWidget* opacityTab();
  QWidget* rotateTab();
  QWidget* pathTab();
  QWidget* linkTab();
  QWidget* specialTab();
  QComboBox* patternList(EffectPattern& field);
  QButtonGroup* toolGroup(QLayout* row, const std::vector<std::pair<const char*, const char*>>& tools,
                          bool exclusive);
  void chooseColour(bool (TextEditor::*choose)());
  void restartSample();

  TextEditor editor_;
  std::vector<FontListEntry> fonts_;
  QPlainTextEdit* textBox_ = nullptr;
  QComboBox* fontList_ = nullptr;
  QComboBox* sizeList_ = nullptr;
  QComboBox* effectList_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  ColourSwatch* fillSwatch_ = nullptr;
  ColourSwatch* outlineSwatch_ = nullptr;
  ColourSwatch* backgroundSwatch_ = nullptr;
  FontSample* sample_ = nullptr;
  QTimer sampleTimer_;
};

}  // namespace vimbel::gui
