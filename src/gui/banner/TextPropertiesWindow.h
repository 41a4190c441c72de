#pragma once
// The text properties dialog ("Text Properties"): the phrase, font, size,
// style, alignment, colours and outline of one text object, with a live
// font sample. OK writes the object at once; Cancel leaves it as it was.

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QTimer>
#include <vector>

#include "editors/textproperties/TextPropertiesDialog.h"
#include "gui/FieldBindings.h"

namespace vimbel::gui {

class ColourSwatch;
class FontSample;

class TextPropertiesWindow : public QDialog {
 public:
  // sampleBackground: the colour the text will stand on, behind the sample.
  TextPropertiesWindow(const ObjectRecord& object, Model& model, Ui& ui, RgbColour sampleBackground,
                       QWidget* parent);

  // The text the editor takes back: as typed after OK, as it opened after Cancel.
  std::string resultText() const { return result() == Accepted ? fields_.text : openedText_; }

  const TextPropertiesFields& fields() const { return fields_; }
  QPlainTextEdit& textBox() { return *textBox_; }
  QComboBox& fontList() { return *fontList_; }
  QComboBox& sizeList() { return *sizeList_; }
  QTimer& sampleTimer() { return sampleTimer_; }
  // OK, as its button does; stays open when a box does not parse.
  void ok();

 private:
  QWidget* buildTextEntry();
  QWidget* buildProperties();
  QWidget* buildSample();
  QLineEdit* wholeBox(const QString& name, int& field);
  void chooseColour(RgbColour& colour, ColourSwatch* swatch);
  void takeListedFont();
  void restartSample() { sampleTimer_.start(); }

  Model& model_;
  Ui& ui_;
  RgbColour sampleBackground_;
  TextPropertiesFields fields_;
  std::string openedText_;
  std::vector<FontListEntry> fonts_;
  FieldBindings bindings_;
  QPlainTextEdit* textBox_ = nullptr;
  QComboBox* fontList_ = nullptr;
  QComboBox* sizeList_ = nullptr;
  QButtonGroup* bold_ = nullptr;
  QButtonGroup* italic_ = nullptr;
  QButtonGroup* horizontal_ = nullptr;
  QButtonGroup* vertical_ = nullptr;
  FontSample* sample_ = nullptr;
  QTimer sampleTimer_;
};

}  // namespace vimbel::gui
