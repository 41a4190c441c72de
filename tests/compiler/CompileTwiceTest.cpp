#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "compiler/CompileMovie.h"
#include "files/MovieFile.h"
#include "model/Kinds.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel::test {
namespace {

// What a compile works out lives with the compile: compiling the same model
// again gives the same bytes, and the model saved after a compile is the model
// saved before it. The one exception is a clone effect's random offsets, drawn
// at its first compile and saved with the movie from then on.
TEST(CompileTwice, SameBytesAndTheModelLeftAsItWas) {
  const std::filesystem::path movies =
      std::filesystem::path(VIMBEL_SOURCE_DIR) / "data" / "Resources" / "Tavro Movies";
  TempDir dir;
  const struct {
    const char* file;
    bool drawsCloneOffsets;
  } cases[] = {{"a-caveman.tv1", false}, {"a-wakebrd.tv1", false}, {"b-slides.tv2", true}};
  for (const auto& [file, drawsCloneOffsets] : cases) {
    Model model;
    RecordingUi ui;
    RandomSource random{1};
    MovieRecord* movie = loadMovieFile((movies / file).string(), model, random);
    ASSERT_NE(movie, nullptr) << file;
    CompileSettings settings;
    settings.installDirectory = std::filesystem::path(VIMBEL_SOURCE_DIR) / "data";
    settings.publishFolder = dir.path();
    const auto compileTo = [&](const std::string& name) {
      settings.publishName = name;
      EXPECT_TRUE(compileMovie(model, settings, ui, random, 1, movie->name, EditorKind::banner));
      return readFileBytes(dir / (name + ".swf"));
    };
    const auto saved = [&](const std::string& name) {
      EXPECT_TRUE(writeMovieFile(model, *movie, (dir / name).string()));
      return readFileBytes(dir / name);
    };

    const std::string before = saved("before.tvr");
    const std::string first = compileTo("first");
    const std::string afterFirst = saved("after-first.tvr");
    const std::string second = compileTo("second");
    EXPECT_EQ(second, first) << file;
    EXPECT_EQ(saved("after-second.tvr"), afterFirst) << file;
    EXPECT_EQ(afterFirst == before, !drawsCloneOffsets) << file;
  }
}

}  // namespace
}  // namespace vimbel::test
