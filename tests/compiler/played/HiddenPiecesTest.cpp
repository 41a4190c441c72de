// A Hide effect hides the pieces of its object too: the letters of a text
// broken apart by a clone effect, and the clones of a figure.

#include <gtest/gtest.h>

#include <QImage>

#include "support/MovieBuilder.h"
#include "model/Kinds.h"
#include "player/Player.h"

namespace vimbel {
namespace {

constexpr int movieWidth = 200;
constexpr int movieHeight = 100;

// Pixels of the frame that are not the stage's background colour.
int inkAfterFrames(const std::filesystem::path& swf, int frame) {
  player::Player player;
  EXPECT_TRUE(player.load(swf)) << player.error();
  for (int shown = 1; shown < frame; ++shown) player.tick();
  const QImage image = player.renderImage(1.0);
  const QRgb background = image.pixel(0, 0);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != background ? 1 : 0;
  return ink;
}

EffectRecord* addEffect(test::MovieBuilder& movie, const std::string& name, int kind, float start) {
  EffectRecord* effect = movie.model.createEffect(name);
  effect->movieName = "M";
  effect->sceneName = "S";
  effect->objectName = "O";
  effect->effectKind = kind;
  EventRecord* event = movie.model.createEvent(name + " Event");
  event->movieName = "M";
  event->sceneName = "S";
  event->effectName = name;
  event->startTime = start;
  return effect;
}

TEST(HiddenPieces, AreOffStageWhileTheirObjectIsHidden) {
  for (const int kind : {ObjectKind::text, ObjectKind::rectangle}) {
    SCOPED_TRACE(kind == ObjectKind::text ? "broken-apart text" : "clones of a figure");
    test::MovieBuilder movie(movieWidth, movieHeight);
    movie.addScene("S", 4.0f);
    ObjectRecord* object = movie.addObject("O", movie.model.findScene("S"), kind, 60, 50);
    object->looks[0].text = "ABCD";
    object->looks[0].fontName = "DejaVu Sans";
    object->looks[0].fontSize = 20;
    object->looks[0].lineCount = 1;
    object->looks[0].colours.fillGreen = 255;
    object->objectWidth() = 20;
    object->objectHeight() = 20;
    EffectRecord* clone = addEffect(movie, "Clone", EffectKind::clone, 0.0f);
    clone->cloneCount = 4;
    clone->piecePath = 1;
    clone->pathDuration = 1.0f;
    for (CloneBlock* block : {&clone->xBlock, &clone->yBlock}) {
      block->p2 = 100;
      block->p3 = 30;  // pieces spread out from the object
      block->p4 = 30;
      block->p5 = 0.1f;
      block->p6 = 100;
    }
    // The screen is cleared for the last second.
    EffectRecord* hide = addEffect(movie, "Hide", EffectKind::hide, 3.0f);
    hide->hideToSceneEnd = 1;
    hide->duration = 4.0f;
    const auto swf = movie.compile();
    EXPECT_GT(inkAfterFrames(swf, 25), 0) << "shown before the cleared time";
    EXPECT_EQ(inkAfterFrames(swf, 35), 0) << "nothing left on stage in the cleared time";
  }
}

}  // namespace
}  // namespace vimbel
