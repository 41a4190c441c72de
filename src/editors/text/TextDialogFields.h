#pragma once
// Every value the Text editor's dialog holds, as one plain value: the
// controls show and edit it, the copies to and from the model read and write
// it, and a snapshot of it is a whole state of the dialog.

#include <string>

#include "editors/ResizeMovie.h"
#include "editors/paths/PathKind.h"
#include "platform/Ui.h"

namespace vimbel {

enum class EffectPattern { forward = 0, forwardReverse = 1 };  // "Forward", "Forward/Reverse"
enum class RotationAxis { x = 0, y = 1, z = 2 };

// The tabs in their order.
enum class TextTab { movie = 0, timing, scale, opacity, rotate, path, link, special };
inline constexpr int textTabCount = 8;

struct TextDialogFields {
  // The text box: lines separated by CR LF, in the model's bytes (Windows-1252).
  std::string text;
  std::string fontName = "Arial";
  std::string fontCharSet = "0";  // decimal character-set number of the chosen font
  std::string fontSize = "24";    // as the size box shows it
  bool bold = false;
  bool italic = false;
  int horizontalAlign = 0;  // 0 left, 1 centre, 2 right
  int verticalAlign = 0;    // 0 top, 1 centre, 2 bottom
  RgbColour fill;
  int fillOpacity = 100;  // percent
  RgbColour outline;
  int outlineOpacity = 100;
  int outlineWidth = 0;  // pixels; 0 draws no outline

  // Movie tab.
  int width = 0;
  int height = 0;
  MovieSize previousSize;  // the size the model was last scaled to
  RgbColour background;
  int frameRate = 0;

  // Timing tab, seconds.
  float wait = 0.0f;
  float effectDuration = 0.0f;
  float hold = 0.0f;
  float cleared = 0.0f;

  // Scale tab, percent; the end Y box takes whole numbers only.
  bool scaleEffect = false;
  float scaleStartX = 0.0f;
  float scaleStartY = 0.0f;
  float scaleEndX = 0.0f;
  int scaleEndY = 0;
  EffectPattern scalePattern = EffectPattern::forward;

  // Opacity tab, percent.
  bool opacityEffect = false;
  int opacityStart = 0;
  int opacityEnd = 0;
  EffectPattern opacityPattern = EffectPattern::forward;

  // Rotate tab.
  bool rotateEffect = false;
  int revolutions = 0;
  RotationAxis rotationAxis = RotationAxis::z;

  // Path tab; the path effect is always on.
  bool pathEffect = true;
  PathKind pathType = PathKind::stationary;
  EffectPattern pathPattern = EffectPattern::forward;

  // Link tab.
  bool link = false;
  std::string linkUrl;
  std::string linkTarget;

  // Special tab.
  bool breakApart = false;
  float breakApartDelay = 0.0f;  // seconds between pieces

  TextTab currentTab = TextTab::movie;
  int builtInEffect = 0;  // the entry the effect chooser shows

  bool operator==(const TextDialogFields&) const = default;
};

// The number of lines of the text box (an empty box has one).
int textLineCount(const std::string& text);
// The number of pieces the text breaks into: its characters when it has one
// line, otherwise its lines.
int textPieceCount(const std::string& text);

}  // namespace vimbel
