/*
 * Tests the clone effect on a text split into one piece per letter. The fixture builds a
 * four-letter text moving along a straight path with a clone effect, and each test adjusts the
 * clone settings before compile(). histories() turns the tag stream into per-depth maps from frame
 * to matrix and colour transform. firstMove() and letterTwips() reduce those maps to a piece's
 * start frame and its offset within the text, so that pieces can be compared with each other.
 */
#include <gtest/gtest.h>

#include <map>

#include "compiler/CompileMovie.h"
#include "compiler/clones/CloneSetUp.h"
#include "model/Kinds.h"
#include "support/ExternalTool.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"
#include "swf/SwfDisplayList.h"

namespace vimbel {
namespace {

// What stood at one depth on each frame.
struct DepthHistory {
  // Only frames whose tag carries a matrix appear here, so the map skips frames where the piece
  // did not move.
  std::map<int, SwfMatrix> matrixAt;  // frame -> matrix placed or moved that frame
  std::map<int, SwfColourTransform> colourAt;
};

// A four-letter text sliding from (20, 100) to (220, 100) in two seconds at
// 10 frames a second, broken apart by a clone effect.
class CloneEffectTest : public ::testing::Test {
 protected:
  // includeInactive is 0, and the scene lasts 4 s, longer than the slide, so the pieces have
  // frames left to settle.
  CloneEffectTest() {
    movie = model.createMovie("M");
    movie->includeInactive = 0;
    SceneRecord* scene = model.createScene("S");
    scene->movieName = "M";
    scene->duration = 4.0f;
    text = model.createObject("T");
    text->movieName = "M";
    text->sceneName = "S";
    text->objectKind() = ObjectKind::text;
    text->looks[0].text = "ABCD";
    text->looks[0].fontName = "DejaVu Sans";
    text->looks[0].fontSize = 20;
    text->looks[0].colours.fillGreen = 255;
    text->looks[0].lineCount = 1;

    // The start point's time of 2.0 is the length of the slide to the second point.
    EffectRecord* path = addEffect("Path", EffectKind::straightPath);
    path->points[0] = {};
    path->points[0].x = 20;
    path->points[0].y = 100;
    path->points[0].time = 2.0f;
    path->points[1].x = 220;
    path->points[1].y = 100;

    clone = addEffect("Clone", EffectKind::clone);
    clone->cloneCount = 4;
    clone->piecePath = 1;
    clone->pathDuration = 3.0f;
    // The X and Y blocks get the same settings.
    for (CloneBlock* block : {&clone->xBlock, &clone->yBlock}) {
      block->p2 = 100;
      block->p5 = 0.1f;
      block->p6 = 100;
    }
  }

  // Each effect gets an event of the same name plus " Event". The event's start time is left at
  // its default.
  EffectRecord* addEffect(const std::string& name, int kind) {
    EffectRecord* effect = model.createEffect(name);
    effect->movieName = "M";
    effect->sceneName = "S";
    effect->objectName = "T";
    effect->effectKind = kind;
    EventRecord* event = model.createEvent(name + " Event");
    event->movieName = "M";
    event->sceneName = "S";
    event->effectName = name;
    return effect;
  }

  const ObjectEntry& textEntry() const { return *context->index.object(text); }

  void compile() {
    context = std::make_unique<CompileContext>(model, settings, ui, random);
    ASSERT_TRUE(buildMovie(*context, "M"));
  }

  // Walks every tag once. The frame index counts ShowFrame-type tags passed so far, so a tag in
  // the first frame is frame 0.
  std::map<int, DepthHistory> histories() const {
    std::map<int, DepthHistory> result;
    int frame = 0;
    for (const auto& tag : context->swf.tags()) {
      if (tag->isFrameEnd()) ++frame;
      const auto* place = dynamic_cast<const SwfPlaceObject2*>(tag.get());
      if (place == nullptr) continue;
      // A later tag at the same depth and frame overwrites the earlier one in the map.
      if (place->matrix) result[place->depth].matrixAt[frame] = *place->matrix;
      if (place->colourTransform) result[place->depth].colourAt[frame] = *place->colourTransform;
    }
    return result;
  }

  // Piece i sits at depth + 1 + i, directly above the text's own depth.
  int pieceDepth(int i) const { return textEntry().depth + 1 + i; }

  // The frame at which piece i first stands somewhere other than where it was first placed.
  int firstMove(int i) const {
    const DepthHistory history = histories().at(pieceDepth(i));
    // begin() is the earliest frame with a matrix, that is, where the piece was first placed.
    const int startX = history.matrixAt.begin()->second.translateX;
    for (const auto& [frame, matrix] : history.matrixAt) {
      if (matrix.translateX != startX) return frame;
    }
    return -1;
  }

  // Where piece i's letter sits within the text, in twips.
  int letterTwips(int i) const {
    // The letter's x and offset are added before converting to twips, in the same way the piece
    // placement combines them.
    return static_cast<int>((textEntry().textPieces[i].x + textEntry().textPieces[i].offset) * 20);
  }

  Model model;
  MovieRecord* movie = nullptr;
  ObjectRecord* text = nullptr;
  EffectRecord* clone = nullptr;
  CompileSettings settings;
  test::RecordingUi ui;
  // The fixed seed makes the random draws repeat from run to run.
  RandomSource random{7};
  std::unique_ptr<CompileContext> context;
};

TEST_F(CloneEffectTest, EachPieceFollowsOneDelayLaterThanTheOneBefore) {
  compile();
  ASSERT_EQ(textEntry().pieceCount, 4);
  const int first = firstMove(0);
  ASSERT_GT(first, 0);
  // Each piece starts one frame after the piece before it: 0 at first, 1 at first + 1, and so on.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(firstMove(i), first + i) << "piece " << i;

  // Piece i replays the object's slide i frames after piece 0, from its own place in the text.
  const auto all = histories();
  const auto& lead = all.at(pieceDepth(0)).matrixAt;
  const auto& third = all.at(pieceDepth(2)).matrixAt;
  for (int frame = first; frame < first + 10; ++frame) {
    ASSERT_TRUE(lead.count(frame) && third.count(frame + 2)) << frame;
    // Subtracting each piece's letter offset compares the pieces' paths alone, within 2 twips.
    EXPECT_NEAR(third.at(frame + 2).translateX - letterTwips(2), lead.at(frame).translateX - letterTwips(0), 2);
  }
}

TEST_F(CloneEffectTest, ReverseOrderMovesTheLastLetterFirst) {
  clone->pieceReverseOrder = 1;
  compile();
  const int first = firstMove(3);
  // With reverse order, piece 3 moves first and piece i starts 3 - i frames later.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(firstMove(i), first + (3 - i)) << "piece " << i;
}

TEST_F(CloneEffectTest, WithEverySubEffectOffThePiecesStayOnTheObject) {
  clone->piecePath = 0;
  compile();
  const auto all = histories();
  for (int i = 0; i < 4; ++i) {
    const DepthHistory& piece = all.at(pieceDepth(i));
    // The object ends its slide at x = 220.
    EXPECT_NEAR(piece.matrixAt.rbegin()->second.translateX - letterTwips(i), 220 * 20, 2) << i;
    for (const auto& [frame, matrix] : piece.matrixAt) {
      const auto& lead = all.at(pieceDepth(0)).matrixAt;
      ASSERT_TRUE(lead.count(frame));
      EXPECT_NEAR(matrix.translateX - letterTwips(i), lead.at(frame).translateX - letterTwips(0), 2);
    }
    EXPECT_EQ(piece.colourAt.rbegin()->second.multAlpha, 255);
  }
}

TEST_F(CloneEffectTest, RandomStartsLieOutsideTheFrameAndAreKeptForLaterCompiles) {
  // p0 of 1 on the X block asks for random starts.
  clone->xBlock.p0 = 1;
  compile();
  EXPECT_EQ(clone->cloneExtras[randomDrawnWord], 1);
  const auto first = histories();
  for (int i = 0; i < 4; ++i) {
    const SwfMatrix& start = first.at(pieceDepth(i)).matrixAt.at(firstMove(i));
    const bool outside = start.translateX < 0 || start.translateX > movie->width * 20 || start.translateY < 0 ||
                         start.translateY > movie->height * 20;
    EXPECT_TRUE(outside) << "piece " << i << " at " << start.translateX << ", " << start.translateY;
  }
  // The second compile is on the same model, so it reuses the draw saved in cloneExtras, and the
  // first and last matrices and their counts match the first compile.
  compile();
  const auto second = histories();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(second.at(pieceDepth(i)).matrixAt.size(), first.at(pieceDepth(i)).matrixAt.size());
    // Only the first and last matrices are compared, not every frame.
    EXPECT_EQ(second.at(pieceDepth(i)).matrixAt.begin()->second, first.at(pieceDepth(i)).matrixAt.begin()->second);
    EXPECT_EQ(second.at(pieceDepth(i)).matrixAt.rbegin()->second, first.at(pieceDepth(i)).matrixAt.rbegin()->second);
  }
}

TEST_F(CloneEffectTest, EverySubEffectTogetherMakesAWellFormedMovie) {
  clone->pieceOpacity = 1;
  clone->opacityDuration = 2.0f;
  clone->opacityBlock = {0, 0, 100, -100, 0, 0.1f, 100};  // fade in from nothing
  clone->pieceColourMode = 2;
  clone->lightnessDuration = 2.0f;
  clone->colourBlock = {0, 0, 100, 50, 0, 0.1f, 100};
  clone->pieceRotateMode = 2;
  clone->rotateDuration = 2.0f;
  clone->rotateBlock = {1, 0, 100, 0, 0, 0.1f, 100};
  clone->pieceScale = 1;
  clone->scaleDuration = 2.0f;
  clone->scaleXBlock = {0, 0, 100, -1, 0, 0.1f, 100};
  clone->scaleYBlock = {0, 0, 100, -1, 0, 0.1f, 100};
  compile();
  const auto all = histories();
  // The first letter fades in: its alpha rises to full.
  const auto& colours = all.at(pieceDepth(0)).colourAt;
  // The opacity block starts at 0 percent, so the first moved frame's alpha is under 64, and it
  // ends at full 255.
  EXPECT_LT(colours.at(firstMove(0)).multAlpha, 64);
  EXPECT_EQ(colours.rbegin()->second.multAlpha, 255);

  test::TempDir dir;
  // Writes the file with the stage size in twips and 10 frames a second, then expects the external
  // parser to exit with code 0.
  ASSERT_TRUE(context->swf.writeFile(dir / "clones.swf", movie->width * 20, movie->height * 20, 10));
  const auto parsed = test::swfParse(dir / "clones.swf");
  EXPECT_EQ(parsed.exitCode, 0) << parsed.err;
}

}  // namespace
}  // namespace vimbel
