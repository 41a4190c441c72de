/*
 * Breaks a text object into separately drawn pieces: one shape per letter when look 0 has one
 * line, otherwise one shape per line. Each piece copies the whole object's request, swaps in its
 * own text and goes through buildTextShape. The piece's character id and position land in
 * entry.textPieces. One TextMetrics is shared by all builds, so storeTextMetrics keeps whatever
 * the last build left. Piece slots must be made before any are written, and no more than maxPieces
 * are filled.
 */
#include "compiler/text/TextObjectSplitter.h"

#include <algorithm>

#include "compiler/text/TextObjectRequest.h"
#include "compiler/text/TextShapeBuilder.h"

namespace vimbel {
namespace {

constexpr char carriageReturn = 13;
constexpr float lineSpacing = 0.85f;  // lines of a broken-apart text sit closer than a font height

// CR is not listed because textLine already cuts each line before its CR.
bool isTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f'; }

// A null shape, when not even the substitute font could be built, gives the piece character 0.
int characterOf(const SwfShape* shape) { return shape != nullptr ? shape->characterId() : 0; }

// A centred letter stands one advance on, shifted by its letter offset (its
// ink's centre against the font's average width). Letters aligned left or
// right stand where the whole text has them: at the cursor, with the glyph
// moved back from its alignment origin.
void placeLetter(TextPiece& piece, int horizontalAlign, const TextMetrics& metrics, float cursor, float advance,
                 float scale) {
  if (horizontalAlign == alignCentre) {
    piece.offset = metrics.letterOffset * scale;
    piece.x = (cursor + advance) * scale;
  } else {
    piece.offset = metrics.letterShift * scale;
    piece.x = cursor * scale;
  }
}

void splitIntoLetters(CompileContext& context, ObjectEntry& entry, const TextShapeRequest& whole) {
  const std::string& text = whole.text;
  // Letters past maxPieces are dropped from the split.
  const int count = std::min(static_cast<int>(text.size()), maxPieces);
  TextMetrics metrics;
  float cursor = 0.0f;
  for (int i = 0; i < count; ++i) {
    TextShapeRequest letter = whole;
    letter.text = text.substr(static_cast<std::size_t>(i), 1);
    letter.letterMode = true;
    // A zero width makes buildTextShape skip the outline, so the space's shape gets no line style.
    if (letter.text == " ") letter.outlineWidth = 0;
    TextPiece& piece = entry.textPieces[i];
    piece.text = letter.text;
    piece.characterId = characterOf(buildTextShape(letter, metrics, context.swf, context.fonts, context.ui));
    const auto scale = static_cast<float>(metrics.scale);
    // The byte is read as unsigned so bytes above 127 index the advance table. Dividing by 20
    // keeps the cursor in the same units as letterOffset; an advance of 1200 font units moves the
    // cursor 60.
    const float advance = static_cast<float>(metrics.advances[static_cast<unsigned char>(text[i])].advance()) / 20.0f;
    // The cursor has not yet taken this letter's advance, so a left- or right-aligned letter sits
    // where the earlier letters end.
    placeLetter(piece, whole.horizontalAlign, metrics, cursor, advance, scale);
    cursor += advance;
    piece.y = 0.0f;
  }
  storeTextMetrics(metrics, entry);
  // The step is the unscaled line height here, unlike the scaled one splitIntoLines stores.
  entry.lineStep = metrics.lineHeight;
  entry.pieceCount = count;
}

void splitIntoLines(CompileContext& context, ObjectEntry& entry, const TextShapeRequest& whole, int lines) {
  // A lineCount of zero or below yields no pieces.
  const int count = std::clamp(lines, 0, maxPieces);
  TextMetrics metrics;
  for (int w = 0; w < count; ++w) {
    TextShapeRequest line = whole;
    line.text = textLine(whole.text, w);
    if (line.text == " ") line.outlineWidth = 0;
    TextPiece& piece = entry.textPieces[w];
    piece.text = line.text;
    piece.characterId = characterOf(buildTextShape(line, metrics, context.swf, context.fonts, context.ui));
    piece.offset = 0.0f;
    piece.x = 0.0f;
    entry.lineStep = metrics.lineHeight * static_cast<float>(metrics.scale);
    piece.y = static_cast<float>(w) * lineSpacing * entry.lineStep;
  }
  storeTextMetrics(metrics, entry);
  entry.pieceCount = count;
}

}  // namespace

// Skipping a line jumps two bytes past its CR, over the LF. For "Ab\r\nCd" with w = 1, the CR is
// at 2, start becomes 4 and the line is "Cd".
std::string textLine(const std::string& text, int w) {
  std::size_t start = 0;
  for (int i = 0; i < w && start < text.size(); ++i) {
    const std::size_t end = text.find(carriageReturn, start);
    // When no CR is left, the start moves to the end, so this and all later lines come out as " ".
    start = end == std::string::npos ? text.size() : end + 2;
  }
  std::string line;
  if (start < text.size()) {
    const std::size_t end = text.find(carriageReturn, start);
    line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  while (!line.empty() && isTrailingBlank(line.back())) line.pop_back();
  // An empty line is returned as " ", so every piece has text and the splitter zeroes its outline.
  return line.empty() ? " " : line;
}

void splitTextObject(CompileContext& context, ObjectEntry& entry) {
  const TextShapeRequest whole = textObjectRequest(*entry.object, *context.movie);
  // Only a lineCount of exactly 1 splits into letters; 0 and any larger value split into lines.
  const int lineCount = entry.object->looks[0].lineCount;
  entry.makeRoomForPieces();
  if (lineCount == 1) {
    splitIntoLetters(context, entry, whole);
  } else {
    splitIntoLines(context, entry, whole, lineCount);
  }
}

}  // namespace vimbel
