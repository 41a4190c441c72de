#pragma once
// The Animation editor's window ("Animation Vimbel"): the built-in movie
// list, the selection method with the ten image boxes or the first and last
// file of a numbered group, and the seven tabs of settings, bound to the
// toolkit-free AnimationEditor.

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "editors/animation/AnimationEditor.h"
#include "gui/EditorWindow.h"

namespace vimbel::gui {

class ColourSwatch;
class PictureButton;

class AnimationEditorWindow : public EditorWindow {
 public:
  explicit AnimationEditorWindow(Launcher& launcher);

  Editor& editor() override { return editor_; }
  AnimationEditor& animationEditor() { return editor_; }
  QTabWidget& tabs() { return *tabs_; }
  // The boxes 0..9, firstFileBox and lastFileBox, and their "..." buttons.
  QLineEdit& imageBox(int box) { return *imageBoxes_[box]; }
  PictureButton& imageButton(int box) { return *imageButtons_[box]; }
  QAbstractButton& selectionButton(int method) { return *selection_->button(method); }
  // Opens the path editor of the path type, as the Path tab's Edit button does.
  void editPath();

  void selectFirstTab() override;

 protected:
  void showOwnFields() override;

 private:
  QWidget* buildBuiltInList();
  QWidget* buildSelection();
  QWidget* buildImageBoxes();
  QWidget* buildGroupBoxes();
  QWidget* buildTabs();
  QWidget* movieTab();
  QWidget* timingTab();
  QWidget* scaleTab();
  QWidget* opacityTab();
  QWidget* rotateTab();
  QWidget* pathTab();
  QWidget* linkTab();
  void addImageBox(int box);
  QLineEdit* timingBox(const QString& label, float& field);
  QLineEdit* readOnlyBox(const QString& name);
  QComboBox* patternList(int& field);
  void showTotals();

  AnimationEditor editor_;
  QComboBox* builtInList_ = nullptr;
  QButtonGroup* selection_ = nullptr;
  QStackedWidget* imagePages_ = nullptr;
  QLineEdit* imageBoxes_[animationImageBoxes + 2] = {};
  PictureButton* imageButtons_[animationImageBoxes + 2] = {};
  QLineEdit* imagesFound_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  ColourSwatch* backgroundSwatch_ = nullptr;
  QLabel* sequenceLabel_ = nullptr;
  QLineEdit* totalSequence_ = nullptr;
  QLineEdit* totalAnimation_ = nullptr;
};

}  // namespace vimbel::gui
