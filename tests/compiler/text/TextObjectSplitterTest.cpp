/*
 * Tests how a text object is split into pieces. textLine picks one line of the text by index.
 * splitTextObject fills an ObjectEntry with one piece per line or, with a lineCount of one as used
 * here, one per byte. Each piece gets its own defined character and a position.
 */
#include <gtest/gtest.h>

#include "compiler/text/TextObjectRequest.h"
#include "compiler/text/TextObjectSplitter.h"
#include "compiler/text/TextShapeBuilder.h"
#include "model/Kinds.h"
#include "support/RecordingUi.h"

namespace vimbel {
namespace {

// Trailing spaces are trimmed, and an empty, blank or missing line comes back as a single space.
// For example, "One  \r\n\r\nThree" at index 1 is the empty middle line, so it gives " ". A lone
// "\r" also ends a line.
TEST(TextLine, LinesRunToTheNextCarriageReturnAndAreRightTrimmed) {
  struct Case {
    const char* text;
    int w;
    const char* line;
  } cases[] = {
      {"One\r\nTwo", 0, "One"},  {"One\r\nTwo", 1, "Two"},   {"One\r\nTwo", 2, " "},
      {"One  \r\n\r\nThree", 0, "One"}, {"One  \r\n\r\nThree", 1, " "}, {"One  \r\n\r\nThree", 2, "Three"},
      {"One\r\n", 1, " "},        {"", 0, " "},               {"  ", 0, " "},
      {"One\r", 1, " "},
  };
  for (const auto& c : cases) EXPECT_EQ(textLine(c.text, c.w), c.line) << c.text << " " << c.w;
}

// Sets up one text object with a fill and a one-pixel outline, attached to the entry, in a context
// that already holds a movie.
class SplitTest : public ::testing::Test {
 protected:
  SplitTest() {
    context.movie = model.createMovie("M");
    object = model.createObject("Text");
    object->objectKind() = ObjectKind::text;
    ObjectLook& look = object->looks[0];
    look.fontName = "DejaVu Sans";
    look.fontSize = 20;
    look.colours.fillRed = 255;
    look.colours.outlineWidth = 1;
    entry.object = object;
  }

  Model model;
  CompileSettings settings;
  test::RecordingUi ui;
  RandomSource random{1};
  CompileContext context{model, settings, ui, random};
  ObjectRecord* object = nullptr;
  ObjectEntry entry;
};

TEST_F(SplitTest, LinesModeGivesSpacesForLinesTheTextLacks) {
  object->looks[0].text = "One\r\nTwo";
  object->looks[0].lineCount = 3;
  splitTextObject(context, entry);
  ASSERT_EQ(entry.pieceCount, 3);
  EXPECT_EQ(entry.textPieces[0].text, "One");
  EXPECT_EQ(entry.textPieces[1].text, "Two");
  EXPECT_EQ(entry.textPieces[2].text, " ");
  const float scale = entry.textScale;
  EXPECT_FLOAT_EQ(entry.lineStep, entry.lineHeight * scale);
  for (int w = 0; w < 3; ++w) {
    EXPECT_NE(entry.textPieces[w].characterId, 0);
    EXPECT_EQ(entry.textPieces[w].x, 0.0f);
    // Each line sits 0.85 line steps below the one before it. The piece at index 2 is at y = 1.7 ×
    // lineStep.
    EXPECT_FLOAT_EQ(entry.textPieces[w].y, static_cast<float>(w) * 0.85f * entry.lineStep);
  }
  // Each piece defines one character, so three pieces add three tags to the movie.
  EXPECT_EQ(context.swf.tags().size(), 3u);
}

TEST_F(SplitTest, LettersModeGivesOnePiecePerByteAlongTheAdvances) {
  // The high byte 0xE9 is a piece of its own, so five bytes give five pieces.
  object->looks[0].text = "Hi y\xE9";
  object->looks[0].lineCount = 1;
  splitTextObject(context, entry);
  ASSERT_EQ(entry.pieceCount, 5);
  const float scale = entry.textScale;
  TextMetrics whole;
  buildTextShape(textObjectRequest(*object, *context.movie), whole, context.swf, context.fonts, ui);
  float cursor = 0.0f;
  for (int i = 0; i < 5; ++i) {
    const auto byte = static_cast<unsigned char>(object->looks[0].text[i]);
    EXPECT_EQ(entry.textPieces[i].text, std::string(1, static_cast<char>(byte)));
    // Left aligned: each letter where the whole text has it.
    EXPECT_FLOAT_EQ(entry.textPieces[i].x, cursor * scale) << i;
    EXPECT_EQ(entry.textPieces[i].offset, 0.0f);
    EXPECT_NE(entry.textPieces[i].characterId, 0);
    // The whole text's advances are divided by 20 and summed, so piece i lies at the scaled sum of
    // the advances of bytes 0 to i−1.
    cursor += static_cast<float>(whole.advances[byte].advance()) / 20.0f;
  }
  // In letters mode the step is the unscaled line height, while in lines mode it is multiplied by
  // textScale.
  EXPECT_FLOAT_EQ(entry.lineStep, entry.lineHeight);
}

TEST_F(SplitTest, NoMoreThanEightyPieces) {
  object->looks[0].text = std::string(100, 'x');
  object->looks[0].lineCount = 1;
  splitTextObject(context, entry);
  // The same entry is split twice: 100 bytes in letters mode and 500 lines in lines mode both stop
  // at maxPieces.
  EXPECT_EQ(entry.pieceCount, maxPieces);
  object->looks[0].lineCount = 500;
  splitTextObject(context, entry);
  EXPECT_EQ(entry.pieceCount, maxPieces);
}

}  // namespace
}  // namespace vimbel
