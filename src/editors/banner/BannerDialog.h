#pragma once
// The Banner editor's own copy of its values: the movie fields and five
// screens. Between two copies to the model this is the master; widgets bind
// to it and the copies in BannerModelCopy move it to and from the records.

#include <array>
#include <string>

#include "editors/ResizeMovie.h"
#include "platform/Ui.h"

namespace vimbel {

inline constexpr int bannerScreenCount = 5;

struct BannerScreen {
  bool active = false;  // "Screen Active"; screen 1 is always active
  int transition = 0;   // index into bannerTransitionNames
  std::string imageFile;
  int imageType = 0;  // 1 JPEG, 4 GIF
  std::string text;   // edited only through the text properties dialog
  int textEffect = 0;  // index into bannerTextEffectNames
  bool link = false;
  std::string url;
  std::string targetWindow;
  // Timing, seconds.
  float transitionDuration = 0.0f;
  float wait = 0.0f;
  float effectDuration = 0.0f;
  float delay = 0.0f;  // between letters or lines, for effects that break the text apart
  float hold = 0.0f;
  float cleared = 0.0f;
  float total = 0.0f;  // computed by updateScreenTotals

  bool operator==(const BannerScreen&) const = default;
};

struct BannerDialog {
  std::string movieName;
  int width = 468;
  int height = 60;
  MovieSize previousSize{468, 60};  // the size last applied; resizing scales from it
  int frameRate = 10;
  RgbColour background;
  int builtInMovie = 0;  // index into bannerBuiltInMovieNames
  int currentScreen = 1;
  RgbColour screenColour;  // a copy of the current screen's scene colour
  std::array<BannerScreen, bannerScreenCount> screens;

  // Screens are numbered 1 to 5, as the user sees them.
  BannerScreen& screen(int number) { return screens[static_cast<std::size_t>(number - 1)]; }
  const BannerScreen& screen(int number) const {
    return screens[static_cast<std::size_t>(number - 1)];
  }

  bool operator==(const BannerDialog&) const = default;
};

}  // namespace vimbel
