// Whole movies written by the SWF writer, checked by the independent strict
// parser: the file parses and the fields read back are the ones written.

#include <gtest/gtest.h>

#include "readers/GifReader.h"
#include "readers/JpegReader.h"
#include "readers/WavReader.h"
#include "support/ImageMagick.h"
#include "support/ReaderMessages.h"
#include "support/RecordingUi.h"
#include "support/SwfParseCheck.h"
#include "support/SwfRenderCheck.h"
#include "support/TestFiles.h"
#include "swf/SwfButton.h"
#include "swf/SwfButtonSound.h"
#include "swf/SwfDoAction.h"
#include "swf/SwfJpegBitmap.h"
#include "swf/SwfSound.h"
#include "swf/ShapePen.h"
#include "swf/SwfDisplayList.h"
#include "swf/SwfFrameTags.h"
#include "swf/SwfMovie.h"
#include "swf/SwfShape.h"

namespace vimbel {
namespace {

using test::tagsWith;

// A square of `size` pixels at the shape origin, filled with a bitmap one
// bitmap pixel per screen pixel.
std::unique_ptr<SwfShape> bitmapSquare(SwfCharacterIds& ids, std::uint16_t bitmapId, bool repeating,
                                       int size) {
  // 20 twips per pixel, so 60 pixels is 1200 twips.
  const int twips = size * 20;
  auto shape = std::make_unique<SwfShape>(ids.take(), SwfRect(0, 0, twips, twips));
  // A 16.16 scale of 20 stretches each bitmap pixel over 20 twips, which is one screen pixel.
  shape->addFillStyle(SwfBitmapFill{repeating, bitmapId, SwfMatrix(true, 20 << 16, 20 << 16, true, 0, 0, 0, 0)});
  // Styles must be added before this; after it, addSolidFill returns 0.
  shape->closeStyles();
  ShapePen pen;
  // The pen negates Y, so the edges drawn to -twips below go down the screen and the square fills
  // the bounds from (0, 0) to (twips, twips).
  pen.penStartFill(*shape, 0, 0, 0);
  pen.penLineTo(*shape, twips, 0);
  pen.penLineTo(*shape, twips, -twips);
  pen.penLineTo(*shape, 0, -twips);
  pen.penLineTo(*shape, 0, 0);
  shape->addRecord(SwfEndShape{});
  return shape;
}

// A 100 x 50 pixel rectangle drawn with the pen, filled with `fill`.
std::unique_ptr<SwfShape> rectangleShape(SwfCharacterIds& ids, const SwfFillStyle& fill, bool withLine) {
  // Bounds of plus or minus 1000 by 500 twips around the origin.
  auto shape = std::make_unique<SwfShape>(ids.take(), SwfRect(-1000, -500, 1000, 500));
  shape->addFillStyle(fill);
  // The first line style gets index 1, and 0 means no line; 40 twips is 2 pixels.
  const int line = withLine ? shape->addLineStyle(40, SwfColour(0, 0, 0)) : 0;
  shape->closeStyles();
  ShapePen pen;
  pen.penStartFill(*shape, -1000, 500, line);
  pen.penLineTo(*shape, 1000, 500);
  // The right side bulges outward through a control point at x = 1200.
  pen.penCurveTo(*shape, 1200, 0, 1000, -500);
  pen.penLineTo(*shape, -1000, -500);
  // The pen is not at the start point yet, so this edge is added, giving the three straight edges
  // and one curve the integration check expects.
  pen.penLineToIfMoved(*shape, -1000, 500);
  shape->addRecord(SwfEndShape{});
  return shape;
}

SwfGradientFill gradient(bool isLinear) {
  // The middle stop is half transparent, which the parser reports as [128, "#00ff0080"].
  return {isLinear, SwfMatrix(true, 4000, 2000, true, 0, 0, 0, 0),
          {{0, SwfColour(255, 0, 0)}, {128, SwfColour(0, 255, 0, 128)}, {255, SwfColour(0, 0, 255)}}};
}

// 40 x 40 pixels: the left half white (made transparent), the right half in
// 40 other colours.
std::filesystem::path makeHalfWhiteGif(const test::TempDir& dir) {
  // A binary PPM header: 40 x 40 pixels with channels up to 255.
  std::string ppm = "P6\n40 40\n255\n";
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // The right-half columns give i from 20 to 39 on even rows and 60 to 79 on odd rows, 40
      // values in all; for x = 25 on row 1, i = 65 and the colour is (195, 135, 60).
      const int i = x + 40 * (y % 2);
      ppm += x < 20 ? std::string(3, '\xFF')
                    : std::string{static_cast<char>(i * 3), static_cast<char>(200 - i), 60};
    }
  test::writeFileBytes(dir / "half.ppm", ppm);
  // With white and 40 other colours, the image fits in a GIF's 256-entry palette.
  test::convert({(dir / "half.ppm").string(), (dir / "half.gif").string()});
  return dir / "half.gif";
}

// 2205 mono 16-bit samples at 22050 Hz, 0.1 s of square wave whose period of 50 samples fades
// linearly to zero.
std::filesystem::path makeClickWav(const test::TempDir& dir) {
  std::string data;
  for (int i = 0; i < 2205; ++i) {
    // For example, i = 25 gives -8000 * 2180 / 2205 = -7909 after truncation, stored as two's
    // complement in 16 bits.
    const auto sample = static_cast<std::uint16_t>((i % 50 < 25 ? 8000 : -8000) * (2205 - i) / 2205);
    // Little-endian, low byte first.
    data += {static_cast<char>(sample & 0xFF), static_cast<char>(sample >> 8)};
  }
  auto u32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  // fmt chunk: size 16, PCM, one channel, 22050 Hz, 44100 bytes per second (22050 * 2), block
  // align 2, 16 bits.
  const std::string fmt = std::string("fmt ") + u32(16) + std::string("\x01\x00\x01\x00", 4) +
                          u32(22050) + u32(44100) + std::string("\x02\x00\x10\x00", 4);
  const std::string chunks = fmt + "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
  // The RIFF size counts "WAVE" plus the chunks.
  test::writeFileBytes(dir / "click.wav", "RIFF" + u32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks);
  return dir / "click.wav";
}

SwfMatrix at(int x, int y) {
  SwfMatrix matrix;
  // Pixels to twips: at(60, 90) gives 1200, 1800.
  matrix.translateX = x * 20;
  matrix.translateY = y * 20;
  return matrix;
}

template <typename Tag>
std::uint16_t addCharacter(SwfMovie& movie, std::unique_ptr<Tag> tag) {
  // The id is read before the tag is moved into the movie.
  const std::uint16_t id = tag->characterId();
  movie.addTag(std::move(tag));
  return id;
}

void place(SwfMovie& movie, std::uint16_t depth, std::uint16_t id, int x, int y) {
  // Places with an empty colour transform.
  movie.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::place(depth, id, at(x, y), {})));
}

// Every tag kind and fill kind the writer produces, in one movie of three
// frames on a navy stage:
//   frame 1: solid (with a line), linear and radial rectangles in the top row;
//            a repeating JPEG square at (20, 120), a clipped GIF square at
//            (100, 120) whose white half is transparent, a button at (180, 120);
//   frame 2: the solid rectangle moved and half transparent, the linear one
//            turned into a mask, the radial one removed;
//   frame 3: Stop.
TEST(SwfIntegration, EveryTagKindParsesWithTheFieldsWritten) {
  test::TempDir dir;
  test::RecordingUi ui;
  SwfMovie movie;
  // Ids come from the movie, so the shapes below get ids 1 to 3.
  SwfCharacterIds& ids = movie.characterIds();
  movie.addTag(std::make_unique<SwfProtect>());
  movie.addTag(std::make_unique<SwfSetBackgroundColor>(SwfColour(0, 0, 128)));

  const SwfFillStyle fills[] = {SwfSolidFill{SwfColour(200, 100, 50)}, gradient(true), gradient(false)};
  std::uint16_t depth = 1;
  for (const SwfFillStyle& fill : fills) {
    // Only depth 1 gets a line, so only shape 1 lists lines.
    const auto id = addCharacter(movie, rectangleShape(ids, fill, depth == 1));
    // Centres at x = 60, 160 and 260 pixels; depth 2 ends up at tx 3200, ty 800.
    place(movie, depth, id, 60 + 100 * (depth - 1), 40);
    ++depth;
  }

  test::convert({"-size", "40x40", "gradient:yellow-green", (dir / "a.jpg").string()});
  auto jpeg = test::shown(ui, readJpegFile(ids, dir / "a.jpg"));
  ASSERT_TRUE(jpeg);
  // The bitmap is added first (id 4), then the 60-pixel square filled with it (id 5); the
  // repeating fill tiles the 40-pixel JPEG.
  place(movie, 4, addCharacter(movie, bitmapSquare(ids, addCharacter(movie, std::move(jpeg->bitmap)), true, 60)), 20, 120);

  auto gif = test::shown(ui, readGifFile(ids, makeHalfWhiteGif(dir), 3, 0, 0, 0));
  ASSERT_TRUE(gif);
  // Ids 6 and 7: a 40-pixel square exactly covering the GIF, whose left half spans x = 100 to 119.
  place(movie, 5, addCharacter(movie, bitmapSquare(ids, addCharacter(movie, std::move(gif->bitmap)), false, 40)), 100, 120);

  auto sound = readWavFile(ids, makeClickWav(dir), 2);
  ASSERT_TRUE(sound && *sound);
  // The sound takes id 8.
  const auto soundId = addCharacter(movie, std::move(*sound));
  // The face takes id 9, so the button gets id 10.
  const auto face = addCharacter(movie, rectangleShape(ids, SwfSolidFill{SwfColour(255, 255, 0)}, false));
  auto button = std::make_unique<SwfButton>(ids.take());
  button->addButtonRecord({true, true, true, true, face, 1, SwfMatrix(), SwfColourTransform()});
  SwfButtonCondition release;
  release.addTransition(SwfButtonTransition::OverDownToOverUp);
  for (const SwfAction& action : std::initializer_list<SwfAction>{
           SwfActionNextFrame{}, SwfActionPreviousFrame{}, SwfActionPlay{}, SwfActionStop{},
           SwfActionStopSounds{}, SwfActionGotoFrame{1}, SwfActionGetUrl{"http://example.com/", "_blank"},
           SwfActionWaitForFrame{2, 1}, SwfActionSetTarget{""}})
    release.addAction(action);
  button->addCondition(release);
  SwfButtonCondition over;
  over.addTransition(SwfButtonTransition::IdleToOverUp);
  over.addAction(SwfActionPlay{});
  button->addCondition(over);
  const auto buttonId = addCharacter(movie, std::move(button));
  SwfSoundInfo noMultiple;
  noMultiple.syncNoMultiple = true;
  // Sounds with id 0 leave their transitions silent; the two that play id 8 are reported as
  // idleToOverUp and overDownToOverUp.
  movie.addTag(std::make_unique<SwfButtonSound>(buttonId, 0, SwfSoundInfo{}, soundId, noMultiple, 0,
                                                SwfSoundInfo{}, soundId, noMultiple));
  place(movie, 6, buttonId, 240, 140);
  movie.addTag(std::make_unique<SwfShowFrame>());

  SwfColourTransform halfOpaque;
  // 128 of 256 halves alpha, which the parser reports as 0.5.
  halfOpaque.multAlpha = 128;
  movie.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::modify(1, at(60, 90), halfOpaque)));
  // The mask placement gives a clip depth of 65535.
  movie.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::mask(2, at(160, 40), {})));
  movie.addTag(std::make_unique<SwfRemoveObject2>(3));
  movie.addTag(std::make_unique<SwfShowFrame>());
  auto stop = std::make_unique<SwfDoAction>();
  stop->addAction(SwfActionStop{});
  movie.addTag(std::move(stop));
  movie.addTag(std::make_unique<SwfShowFrame>());
  // A 320 x 240 pixel stage at 12 frames per second.
  ASSERT_TRUE(movie.writeFile(dir / "all.swf", 320 * 20, 240 * 20, 12));
  // The readers reported nothing.
  EXPECT_TRUE(ui.messages.empty());

  const test::ParsedSwf parsed = test::parseSwf(dir / "all.swf");
  ASSERT_EQ(parsed.exitCode, 0) << parsed.errors;
  EXPECT_NE(parsed.header.find("\"frameRate\":12,\"frameCount\":3"), std::string::npos);
  EXPECT_NE(parsed.header.find("\"xMax\":6400,\"yMin\":0,\"yMax\":4800"), std::string::npos);
  // Each entry is a tag name followed by fragments that must all appear in one parsed tag.
  const std::vector<std::vector<std::string>> expected = {
      {"\"Protect\""},
      {"SetBackgroundColor", "#000080"},
      {"DefineShape3", "\"id\":1", "{\"solid\":\"#c86432ff\"}", "\"lines\":[{\"width\":40",
       "\"styleChange\":1,\"straight\":3,\"curved\":1"},
      {"DefineShape3", "\"id\":2", "LinearGradient", "[128,\"#00ff0080\"]"},
      {"DefineShape3", "\"id\":3", "RadialGradient"},
      {"PlaceObject2", "\"depth\":2,\"characterId\":2,\"move\":false", "\"tx\":3200,\"ty\":800"},
      {"DefineBitsJPEG2", "\"id\":4,\"width\":40,\"height\":40"},
      {"DefineShape3", "\"id\":5", "{\"bitmap\":4,\"repeating\":true"},
      {"DefineBitsLossless2", "\"id\":6,\"width\":40,\"height\":40"},
      {"DefineShape3", "\"id\":7", "{\"bitmap\":6,\"repeating\":false"},
      {"DefineSound", "\"id\":8,\"format\":1,\"rate\":22000,\"bits\":16,\"stereo\":false,\"samples\":2205"},
      {"DefineButton2", "\"id\":10", "\"characterId\":9", "overDownToOverUp", "\"NextFrame\"",
       "\"PreviousFrame\"", "\"Play\"", "\"Stop\"", "\"StopSounds\"", "GotoFrame", "GetUrl",
       "WaitForFrame", "SetTarget", "idleToOverUp"},
      {"DefineButtonSound", "\"buttonId\":10", "\"idleToOverUp\":8", "\"overDownToOverUp\":8"},
      {"PlaceObject2", "\"depth\":1,\"move\":true", "\"tx\":1200,\"ty\":1800", "\"mult\":[1,1,1,0.5]"},
      {"PlaceObject2", "\"depth\":2,\"move\":true", "65535"},
      {"RemoveObject2", "\"depth\":3"},
      {"DoAction", "[\"Stop\"]"},
  };
  // Exactly one tag must match each entry.
  for (const auto& fragments : expected)
    EXPECT_EQ(tagsWith(parsed, fragments).size(), 1u) << fragments[0] << " " << fragments[1];

  // What a player shows: the GIF's white half lets the stage through, its
  // right half keeps its colours; in frame 2 the solid rectangle has moved
  // and is half transparent.
  std::string errors;
  const auto frames = test::renderFrames(dir / "all.swf", {1, 2}, errors);
  ASSERT_EQ(frames.size(), 2u) << errors;
  const auto navy = [](const test::Rgb& p) { return p == test::Rgb{0, 0, 128}; };
  // (105, 140) is in the GIF's white left half and (130, 140) in its coloured right half.
  EXPECT_TRUE(navy(frames.at(1).at(105, 140)));
  EXPECT_FALSE(navy(frames.at(1).at(130, 140)));
  const auto solid = frames.at(1).at(60, 40);
  EXPECT_EQ(solid, (test::Rgb{200, 100, 50}));
  // Half of (200, 100, 50) over navy gives (100, 50, 25 + 64) = (100, 50, 89), with a tolerance of
  // 3 for rounding.
  EXPECT_TRUE(test::near(frames.at(2).at(60, 90), {100, 50, 89}, 3));
  EXPECT_TRUE(navy(frames.at(2).at(260, 40)));  // removed
}

TEST(SwfIntegration, MoviesLargerThan819PixelsKeepAValidHeader) {
  test::TempDir dir;
  SwfMovie movie;
  movie.addTag(std::make_unique<SwfShowFrame>());
  // 819 pixels is 16380 twips, which fits in 15 signed bits; 1200 pixels is 24000 twips and needs
  // a wider frame RECT.
  ASSERT_TRUE(movie.writeFile(dir / "large.swf", 1200 * 20, 900 * 20, 24));
  const test::ParsedSwf parsed = test::parseSwf(dir / "large.swf");
  ASSERT_EQ(parsed.exitCode, 0) << parsed.errors;
  EXPECT_NE(parsed.header.find("\"xMin\":0,\"xMax\":24000,\"yMin\":0,\"yMax\":18000"),
            std::string::npos)
      << parsed.header;
}

}  // namespace
}  // namespace vimbel
