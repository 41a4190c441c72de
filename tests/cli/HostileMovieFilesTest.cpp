// Movie files as a hostile author would write them: every one is published
// by vimbel-cli within a bounded time and (outside the sanitizer build, whose
// shadow memory needs a huge address space) under a 2 GB address-space limit,
// and ends with status 0 or 1 and a message. The sanitizer build runs the same
// table and stops at the first report, so no undefined behaviour either.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>

#include "CliFixture.h"
#include "files/MovieFile.h"
#include "files/TaggedInput.h"
#include "files/TaggedOutput.h"
#include "model/Kinds.h"
#include "model/Model.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature, GCC through __SANITIZE_ADDRESS__; either path
// defines the same symbol.
#define VIMBEL_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VIMBEL_ADDRESS_SANITIZER 1
#endif

namespace vimbel {
namespace {

namespace fs = std::filesystem;
using test::CliTest;

const fs::path builtInMovies = fs::path(VIMBEL_SOURCE_DIR) / "data" / "Resources" / "Tavro Movies";

// vimbel-cli publish under the limits: a hang becomes exit 124 after two
// minutes, far beyond what any of these files needs.
test::ToolResult publishBounded(const fs::path& home, const fs::path& folder, const std::string& file) {
#ifdef VIMBEL_ADDRESS_SANITIZER
  // No memory limit under the sanitizer, so the prefix is empty.
  const std::string limit = "";
#else
  // ulimit -v counts kilobytes: 2097152 KiB is 2 GiB.
  const std::string limit = "ulimit -v 2097152; ";
#endif
  // With sh -c, "sh" becomes $0 and the rest become "$@". timeout runs env, whose -C changes to
  // the folder, so the file name and "out" resolve there. timeout exits with 124 if the run goes
  // past 120 seconds.
  return test::runTool({"/bin/sh", "-c", limit + "exec timeout 120 \"$@\"", "sh", "/usr/bin/env", "-C",
                        folder.string(), "VIMBEL_HOME=" + home.string(), VIMBEL_CLI, "publish", file,
                        "-o", "out"});
}

// The file with every number of one value type (plain and indexed) replaced.
std::string withEveryNumber(const std::string& bytes, ValueType plain, ValueType indexed,
                            std::uint32_t word) {
  // Every value is copied across in order with its tag, type and index. Only a plain word whose
  // type equals plain, or an indexed word whose type equals indexed, gets the new word. Text is
  // always kept.
  TaggedInput input(bytes);
  TaggedOutput file;
  while (const auto value = input.next()) {
    const auto type = static_cast<ValueType>(value->valueType);
    if (value->isText()) writeText(value->tag, value->text, file);
    else if (value->isIndexedText()) writeIndexedText(value->tag, value->index, value->text, file);
    else if (value->isPlainWord()) writeTaggedWord(value->tag, type, type == plain ? word : value->word, file);
    else writeIndexedTaggedWord(value->tag, type, value->index, type == indexed ? word : value->word, file);
  }
  // A file with no values gives an empty result.
  return file.bytes();
}

std::string withEveryReal(const std::string& bytes, float value) {
  // bit_cast keeps the float's exact bits, so NaN and the infinities reach the file unchanged.
  return withEveryNumber(bytes, ValueType::Real, ValueType::IndexedReal, std::bit_cast<std::uint32_t>(value));
}

std::string withEveryInteger(const std::string& bytes, std::int32_t value) {
  // The cast wraps negative values modulo 2^32, so intMin is written as 0x80000000.
  return withEveryNumber(bytes, ValueType::Integer, ValueType::IndexedInteger, static_cast<std::uint32_t>(value));
}

// A banner movie of one scene with a figure, a text and a picture, changed by edit.
std::string bannerMovie(const std::function<void(Model&, MovieRecord&, SceneRecord&, ObjectRecord&)>& edit) {
  Model model;
  MovieRecord* movie = model.createMovie("Banner Vimbel Movie");
  movie->width = 468;
  movie->height = 60;
  // The text object is not passed to edit, so only the movie, scene and figure can be changed per
  // case.
  movie->frameRate = 12;
  SceneRecord* scene = model.createScene("Banner Vimbel Scene 1");
  scene->movieName = movie->name;
  scene->duration = 2.0f;
  ObjectRecord* figure = model.createObject("Figure");
  figure->movieName = movie->name;
  figure->sceneName = scene->name;
  figure->objectKind() = ObjectKind::rectangle;
  figure->objectWidth() = 100;
  figure->objectHeight() = 40;
  ObjectRecord* text = model.createObject("Text");
  text->movieName = movie->name;
  text->sceneName = scene->name;
  text->objectKind() = ObjectKind::text;
  text->looks[0].text = "Hostile";
  text->looks[0].fontName = "DejaVu Sans";
  text->looks[0].fontSize = 20;
  text->looks[0].lineCount = 1;
  // edit runs after every default is set, so anything it assigns wins.
  edit(model, *movie, *scene, *figure);
  return movieFileBytes(model, *movie);
}

std::string manyScenes(int count) {
  Model model;
  MovieRecord* movie = model.createMovie("Banner Vimbel Movie");
  for (int i = 0; i < count; ++i) {
    SceneRecord* scene = model.createScene("Scene " + std::to_string(i));
    scene->movieName = movie->name;
    // With 0.1 s scenes, 5000 of them make a 500-second movie of one ellipse per scene.
    scene->duration = 0.1f;
    ObjectRecord* object = model.createObject("Object " + std::to_string(i));
    object->movieName = movie->name;
    object->sceneName = scene->name;
    object->objectKind() = ObjectKind::ellipse;
  }
  return movieFileBytes(model, *movie);
}

// A whole movie followed by many object records that hold nothing but a name.
std::string manyTinyObjects(int count) {
  TaggedOutput file;
  // Tag 3000 text records, each with only a name, are appended after a complete banner movie, so
  // the reader sees the whole movie first.
  for (int i = 0; i < count; ++i) writeText(3000, "o" + std::to_string(i), file);
  return bannerMovie([](Model&, MovieRecord&, SceneRecord&, ObjectRecord&) {}) + file.bytes();
}

TEST_F(CliTest, HostileMovieFilesEndInTimeWithAStatusAndAMessage) {
  fs::create_directories(dir / "bin");
  // A directory with an image's name, so the picture case points at a folder.
  fs::create_directories(dir / "caveman1.jpg");
  const std::string slides = test::readFileBytes(builtInMovies / "b-slides.tv2");
  const std::string caveman = test::readFileBytes(builtInMovies / "a-caveman.tv1");
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr std::int32_t intMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t intMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    const char* name;
    std::string bytes;
    // The message check uses find, and an empty string is found at position 0, so cases without a
    // message pass that check.
    const char* says = "";  // part of what is printed
  } cases[] = {
      {"folder-as-background.tv2", bannerMovie([&](Model&, MovieRecord&, SceneRecord& scene, ObjectRecord&) {
         scene.backgroundKind = 1;
         scene.backgroundImageType = 1;
         // The background image path names the bin folder.
         scene.backgroundImageFile = (dir / "bin").string();
       }),
       "Could not read the background image file"},
      {"folder-as-picture.tv2", bannerMovie([&](Model&, MovieRecord&, SceneRecord&, ObjectRecord& object) {
         object.objectKind() = ObjectKind::picture;
         object.imageType = 1;
         object.looks[0].imageFile = (dir / "caveman1.jpg").string();
       }),
       "Could not read the image file"},
      {"png-as-picture.tv2", bannerMovie([&](Model&, MovieRecord&, SceneRecord&, ObjectRecord& object) {
         object.objectKind() = ObjectKind::picture;
         // No image type is set here; the file is recognised by its contents.
         object.looks[0].imageFile = (dir / "picture.png").string();
       }),
       "is a PNG picture, which a movie cannot hold."},
      {"thousands-of-scenes.tv2", manyScenes(5000)},
      {"many-tiny-records.tv2", manyTinyObjects(100000), "holds more than 10,000 objects"},
      {"huge-movie.tv2", bannerMovie([](Model&, MovieRecord& movie, SceneRecord&, ObjectRecord&) {
         // Extremes of int32 for the movie size, one of them negative.
         movie.width = intMax;
         movie.height = intMin;
       })},
      {"huge-figure.tv2", bannerMovie([](Model&, MovieRecord&, SceneRecord& scene, ObjectRecord& object) {
         object.objectWidth() = intMax;
         object.objectHeight() = intMax;
         object.looks[0].fillKind = 2;
         object.looks[0].gradientMode = 4;
         // Gradient centres and opacities at both int32 extremes, on the figure's look and on the
         // scene background.
         object.looks[0].gradientCentreX = intMax;
         object.looks[0].gradientCentreY = intMin;
         object.alphaPercent() = intMin;
         scene.backgroundKind = 2;
         scene.gradientMode = 4;
         scene.gradientCentreX = intMax;
         scene.gradientCentreY = intMin;
         scene.opacity = intMax;
       })},
      {"infinite-times.tv2", bannerMovie([](Model&, MovieRecord&, SceneRecord& scene, ObjectRecord&) {
         scene.transitionKind = 1;
         // Infinite transition and scene durations, so any frame count computed from them
         // overflows unless bounded.
         scene.transitionTime = inf;
         scene.duration = inf;
       })},
      {"slides-nan.tv2", withEveryReal(slides, std::nanf(""))},
      {"slides-inf.tv2", withEveryReal(slides, inf)},
      {"slides-minus-inf.tv2", withEveryReal(slides, -inf)},
      {"slides-1e30.tv2", withEveryReal(slides, 1e30f)},
      {"slides-minus-1e30.tv2", withEveryReal(slides, -1e30f)},
      {"slides-int-max.tv2", withEveryInteger(slides, intMax)},
      {"slides-int-min.tv2", withEveryInteger(slides, intMin)},
      {"caveman-inf.tv1", withEveryReal(caveman, inf)},
      {"caveman-int-max.tv1", withEveryInteger(caveman, intMax)},
  };
  // The length 16 is passed so the embedded zero bytes are kept rather than ending the string.
  test::writeFileBytes(dir / "picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  for (const auto& c : cases) {
    // Each case is written under its own name in dir and published from there, one after another.
    test::writeFileBytes(dir / c.name, c.bytes);
    const test::ToolResult result = publishBounded(home, dir.path(), c.name);
    // Only the first 2000 characters of stderr are printed on failure, to keep the log readable.
    EXPECT_TRUE(result.exitCode == 0 || result.exitCode == 1)
        << c.name << ": exit " << result.exitCode << "\n" << result.err.substr(0, 2000);
    // Every case must print something on one stream or the other.
    EXPECT_FALSE(result.out.empty() && result.err.empty()) << c.name;
    // The sanitizers' own reports end the program with status 1 too.
    EXPECT_EQ(result.err.find("runtime error"), std::string::npos) << c.name << ": " << result.err;
    EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << c.name << ": " << result.err;
    // Both streams are searched, since the message may go to either.
    EXPECT_NE((result.out + result.err).find(c.says), std::string::npos) << c.name << ": " << result.err;
  }
}

}  // namespace
}  // namespace vimbel
