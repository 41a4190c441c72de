/*
 * Checks the shipped built-in movie files in two ways. First, each file must be byte for byte what
 * its in-code model saves to. Second, each listed file must load through loadBuiltInMovie with no
 * message to the user, with every object placed in a scene and every picture it names present
 * under the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "BuiltInMovieModels.h"
#include "files/BuiltInMovies.h"
#include "files/MovieFile.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

// The source tree's data folder serves as the install directory for both tests, so the files
// checked are the ones that ship.
const std::string installData = std::string(VIMBEL_SOURCE_DIR) + "/data";

// The shipped files are what the models in code save to; regenerate them with
// make-built-in-movies after a change to either.
TEST(BuiltInMoviesTest, ShippedFilesMatchTheirModels) {
  for (const auto& source : test::builtInMovieSources()) {
    Model model;
    source.build(model);
    EXPECT_EQ(test::readFileBytes(builtInMoviePath(installData, source.fileName)),
              movieFileBytes(model, *model.movie()))
        << source.fileName;
  }
}

TEST(BuiltInMoviesTest, EachLoadsWithItsPictures) {
  for (auto fileName : builtInMovieFiles) {
    Model model;
    test::RecordingUi ui;
    RandomSource random(1);
    MovieRecord* movie = loadBuiltInMovie(std::string(fileName), "Editor Movie", installData, model,
                                          ui, random);
    ASSERT_NE(movie, nullptr) << fileName;
    EXPECT_EQ(movie->name, "Editor Movie");
    EXPECT_EQ(movie->filePath, std::string(fileName));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(model.objects().empty());
    for (const ObjectRecord& object : model.objects()) {
      EXPECT_NE(object.scene, nullptr) << object.name;
      // Only the first imageCount names are checked, and never more than maxSequenceImages of
      // them, so a large count cannot index past imageFiles.
      for (int i = 0; i < object.imageCount && i < maxSequenceImages; ++i)
        EXPECT_TRUE(std::filesystem::exists(installData + "/" + object.imageFiles[i]))
            << object.imageFiles[i];
    }
    for (const SceneRecord& scene : model.scenes()) {
      // Only scenes with backgroundKind 1 have their backgroundImageFile looked for on disk;
      // scenes with any other background kind are skipped.
      if (scene.backgroundKind != 1) continue;
      EXPECT_TRUE(std::filesystem::exists(installData + "/" + scene.backgroundImageFile))
          << scene.backgroundImageFile;
    }
  }
}

}  // namespace
}  // namespace vimbel
