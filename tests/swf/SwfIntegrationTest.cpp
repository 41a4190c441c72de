// Whole movies written by the SWF writer, checked by the independent strict
// parser: the file parses and the fields read back are the ones written.

#include <gtest/gtest.h>

#include "support/TestFiles.h"
#include "swf/ShapePen.h"
#include "swf/SwfDisplayList.h"
#include "swf/SwfFrameTags.h"
#include "swf/SwfMovie.h"
#include "swf/SwfParseCheck.h"
#include "swf/SwfShape.h"

namespace vimbel {
namespace {

using test::tagsWith;

// A 100 x 50 pixel rectangle drawn with the pen, filled with `fill`.
std::unique_ptr<SwfShape> rectangleShape(const SwfFillStyle& fill, bool withLine) {
  auto shape = std::make_unique<SwfShape>(SwfRect(-1000, -500, 1000, 500));
  shape->addFillStyle(fill);
  const int line = withLine ? shape->addLineStyle(40, SwfColor(0, 0, 0)) : 0;
  shape->closeStyles();
  ShapePen pen;
  pen.penStartFill(*shape, -1000, 500, line);
  pen.penLineTo(*shape, 1000, 500);
  pen.penCurveTo(*shape, 1200, 0, 1000, -500);
  pen.penLineTo(*shape, -1000, -500);
  pen.penLineToIfMoved(*shape, -1000, 500);
  shape->addRecord(SwfEndShape{});
  return shape;
}

SwfGradientFill gradient(bool isLinear) {
  return {isLinear, SwfMatrix(true, 4000, 2000, true, 0, 0, 0, 0),
          {{0, SwfColor(255, 0, 0)}, {128, SwfColor(0, 255, 0, 128)}, {255, SwfColor(0, 0, 255)}}};
}

TEST(SwfIntegration, EveryShapeAndDisplayListTagParses) {
  test::TempDir dir;
  resetCharacterIds();
  SwfMovie movie;
  movie.addTag(std::make_unique<SwfProtect>());
  movie.addTag(std::make_unique<SwfSetBackgroundColor>(SwfColor(10, 20, 30)));
  const SwfFillStyle fills[] = {SwfSolidFill{SwfColor(200, 100, 50)}, gradient(true), gradient(false)};
  std::uint16_t depth = 1;
  for (const SwfFillStyle& fill : fills) {
    auto& shape = movie.addTag(rectangleShape(fill, depth == 1));
    const auto id = static_cast<SwfShape&>(shape).characterId();
    SwfMatrix at;
    at.translateX = depth * 2400;
    at.translateY = 1000;
    movie.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::place(depth++, id, at, {})));
  }
  movie.addTag(std::make_unique<SwfShowFrame>());
  SwfMatrix moved;
  moved.translateX = 3000;
  moved.translateY = 3000;
  SwfColorTransform halfOpaque;
  halfOpaque.multAlpha = 128;
  movie.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::modify(1, moved, halfOpaque)));
  movie.addTag(std::make_unique<SwfPlaceObject2>(SwfPlaceObject2::mask(2, moved, {})));
  movie.addTag(std::make_unique<SwfRemoveObject2>(3));
  movie.addTag(std::make_unique<SwfShowFrame>());
  ASSERT_TRUE(movie.writeFile(dir / "shapes.swf", 320 * 20, 240 * 20, 12));

  const test::ParsedSwf parsed = test::parseSwf(dir / "shapes.swf");
  ASSERT_EQ(parsed.exitCode, 0) << parsed.errors;
  EXPECT_NE(parsed.header.find("\"frameRate\":12,\"frameCount\":2"), std::string::npos);
  EXPECT_NE(parsed.header.find("\"xMax\":6400,\"yMin\":0,\"yMax\":4800"), std::string::npos);
  EXPECT_EQ(tagsWith(parsed, {"\"Protect\""}).size(), 1u);
  EXPECT_EQ(tagsWith(parsed, {"SetBackgroundColor", "#0a141e"}).size(), 1u);
  EXPECT_EQ(tagsWith(parsed, {"DefineShape3", "\"id\":1", "{\"solid\":\"#c86432ff\"}",
                              "\"lines\":[{\"width\":40",
                              "\"styleChange\":1,\"straight\":3,\"curved\":1"})
                .size(),
            1u);
  EXPECT_EQ(tagsWith(parsed, {"DefineShape3", "\"id\":2", "LinearGradient", "[128,\"#00ff0080\"]"}).size(), 1u);
  EXPECT_EQ(tagsWith(parsed, {"DefineShape3", "\"id\":3", "RadialGradient"}).size(), 1u);
  EXPECT_EQ(tagsWith(parsed, {"PlaceObject2", "\"depth\":2,\"characterId\":2,\"move\":false",
                              "\"tx\":4800,\"ty\":1000"})
                .size(),
            1u);
  EXPECT_EQ(tagsWith(parsed, {"PlaceObject2", "\"depth\":1,\"move\":true", "\"tx\":3000",
                              "\"mult\":[1,1,1,0.5]"})
                .size(),
            1u);
  EXPECT_EQ(tagsWith(parsed, {"PlaceObject2", "\"depth\":2,\"move\":true", "65535"}).size(), 1u);
  EXPECT_EQ(tagsWith(parsed, {"RemoveObject2", "\"depth\":3"}).size(), 1u);
}

TEST(SwfIntegration, MoviesLargerThan819PixelsKeepAValidHeader) {
  test::TempDir dir;
  SwfMovie movie;
  movie.addTag(std::make_unique<SwfShowFrame>());
  ASSERT_TRUE(movie.writeFile(dir / "large.swf", 1200 * 20, 900 * 20, 24));
  const test::ParsedSwf parsed = test::parseSwf(dir / "large.swf");
  ASSERT_EQ(parsed.exitCode, 0) << parsed.errors;
  EXPECT_NE(parsed.header.find("\"xMin\":0,\"xMax\":24000,\"yMin\":0,\"yMax\":18000"),
            std::string::npos)
      << parsed.header;
}

}  // namespace
}  // namespace vimbel
