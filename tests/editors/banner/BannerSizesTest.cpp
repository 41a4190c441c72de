/*
 * Checks that choosing a preset banner size through the editor changes the fields, the model's
 * movie width and the previous size together. The choice also marks the movie modified and
 * refreshes the shown fields once. Indexes outside the preset list change nothing.
 */
#include <gtest/gtest.h>

#include "editors/EditorSession.h"
#include "editors/banner/BannerEditor.h"
#include "editors/banner/BannerSizes.h"

namespace vimbel {
namespace {

TEST(BannerSizesTest, APresetResizesTheMovieAsTheBoxesDo) {
  test::EditorSession<BannerEditor> session;
  BannerEditor& editor = session.editor;
  Model& model = session.model;
  test::RecordingDesktop& desktop = session.desktop;
  // The start size, 468 × 60, is preset 0.
  EXPECT_EQ(bannerSizeIndex(editor.fields.width, editor.fields.height), 0);

  const int shows = desktop.fieldShows;
  editor.chooseSize(bannerSizeIndex(728, 90));
  EXPECT_EQ(editor.fields.width, 728);
  EXPECT_EQ(editor.fields.height, 90);
  EXPECT_EQ(model.currentMovieWidth, 728);
  EXPECT_EQ(editor.fields.previousSize, (MovieSize{728, 90}));
  EXPECT_TRUE(model.movieModified);
  EXPECT_EQ(desktop.fieldShows, shows + 1);

  // An entry that is no preset (the user's own size) changes nothing.
  editor.chooseSize(-1);
  // Both -1 and one past the end fall outside the list, so the width stays 728.
  editor.chooseSize(static_cast<int>(bannerSizes.size()));
  EXPECT_EQ(model.currentMovieWidth, 728);
  EXPECT_EQ(bannerSizeIndex(500, 60), -1);
  EXPECT_EQ(bannerSizeLabel(bannerSizes[2]), "300 \u00d7 250  Medium rectangle");
}

}  // namespace
}  // namespace vimbel
