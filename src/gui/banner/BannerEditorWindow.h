#pragma once
// The Banner editor's window ("Banner Ad Vimbel"): the built-in movie list,
// the movie's size, frame rate and background, and one tab per screen with
// its background, text, effect, transition, link and timing, bound to the
// toolkit-free BannerEditor.

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <array>

#include "editors/banner/BannerEditor.h"
#include "gui/EditorWindow.h"

namespace vimbel::gui {

class ColourSwatch;
class PictureButton;

class BannerEditorWindow : public EditorWindow {
 public:
  explicit BannerEditorWindow(Launcher& launcher);

  Editor& editor() override { return editor_; }
  BannerEditor& bannerEditor() { return editor_; }
  QTabWidget& tabs() { return *tabs_; }

  // The controls of one screen's tab (1..5), for tests and screenshots.
  struct ScreenControls {
    QFormLayout* timing = nullptr;
    QLabel* colourLabel = nullptr;
    ColourSwatch* colour = nullptr;
    QLineEdit* image = nullptr;
    PictureButton* imageButton = nullptr;
    QLineEdit* text = nullptr;
    PictureButton* textButton = nullptr;
    QComboBox* textEffect = nullptr;
    QComboBox* transition = nullptr;
    QLineEdit* delay = nullptr;
    QLineEdit* total = nullptr;
  };
  const ScreenControls& screen(int number) const { return screens_[static_cast<std::size_t>(number - 1)]; }
  // The number box of a screen with that accessible name ("Wait Before Text Effect").
  QLineEdit* box(int screen, const QString& name) const;
  // The movie's boxes ("Width") are found by EditorWindow::box.
  using EditorWindow::box;

  // The text button and "Edit Path" of a screen: modal dialogs.
  void editText(int screen);
  void editPath(int screen);

  void selectFirstTab() override;

 protected:
  void showOwnFields() override;

 private:
  QWidget* buildMovieChooser();
  QWidget* buildMovieSettings();
  QWidget* buildScreenTab(int screen);
  QWidget* buildBackground(int screen);
  QWidget* buildText(int screen);
  QWidget* buildLink(int screen);
  QWidget* buildTiming(int screen);
  ScreenControls& controls(int screen) { return screens_[static_cast<std::size_t>(screen - 1)]; }
  void chooseColour(bool (BannerEditor::*choose)());

  BannerEditor editor_;
  QComboBox* builtInList_ = nullptr;
  ColourSwatch* backgroundSwatch_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::array<ScreenControls, bannerScreenCount> screens_;
};

}  // namespace vimbel::gui
