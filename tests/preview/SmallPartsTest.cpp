/*
 * Checks small helpers used by the preview and publish code: preview name alternation, the player
 * window layout, path text operations and the rewriting of browser lines in the ini file.
 */
#include <gtest/gtest.h>

#include "preview/BrowserSetting.h"
#include "platform/PathText.h"
#include "preview/PlayerLayout.h"
#include "preview/PreviewFileName.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

TEST(PreviewFileName, AlternatesBetweenTwoNames) {
  EXPECT_EQ(nextPreviewFileName("Preview1.swf"), "Preview2.swf");
  // The name is matched regardless of case, and anything other than Preview1, including empty and
  // Preview2, leads to Preview1.
  EXPECT_EQ(nextPreviewFileName("PREVIEW1.SWF"), "Preview2.swf");
  EXPECT_EQ(nextPreviewFileName("Preview2.swf"), "Preview1.swf");
  EXPECT_EQ(nextPreviewFileName(""), "Preview1.swf");
}

TEST(PlayerLayout, WindowFitsTheMovieButNeverNarrowerThanTheButtons) {
  // Per these cases the window is max(movie width, 240) + 25 wide and movie height + 75 tall, with
  // the movie placed at (10, 40) at its own size.
  const PlayerLayout small = playerLayout(200, 100);
  EXPECT_EQ(small.windowWidth, 265);
  EXPECT_EQ(small.windowHeight, 175);
  const PlayerLayout large = playerLayout(400, 300);
  EXPECT_EQ(large.windowWidth, 425);
  EXPECT_EQ(large.windowHeight, 375);
  EXPECT_EQ(playerLayout(239, 10).windowWidth, 265);
  EXPECT_EQ(playerLayout(240, 10).windowWidth, 265);
  EXPECT_EQ(playerLayout(241, 10).windowWidth, 266);
  EXPECT_EQ(large.movieX, 10);
  EXPECT_EQ(large.movieY, 40);
  EXPECT_EQ(large.movieWidth, 400);
  EXPECT_EQ(large.movieHeight, 300);
}

TEST(PathText, NamesFoldersAndTrailingCharacters) {
  EXPECT_EQ(joinPath("/out", "a.swf"), "/out/a.swf");
  // An empty folder still gets a separator, and stripping separators keeps a lone root.
  EXPECT_EQ(joinPath("", "a.swf"), "/a.swf");
  EXPECT_EQ(withoutTrailingSeparators("/site///"), "/site");
  EXPECT_EQ(withoutTrailingSeparators("///"), "/");
  EXPECT_EQ(fileNamePart("/out/my.banner.swf"), "my.banner.swf");
  EXPECT_EQ(folderPart("/out/my.banner.swf"), "/out");
  EXPECT_EQ(withoutExtension("my.banner.swf"), "my.banner");
  EXPECT_EQ(withoutExtension("banner"), "banner");
}

TEST(BrowserSetting, RewritesEveryBrowserLineForTheChoice) {
  const std::string both = "[BROWSER] Netscape\nx [BROWSER] Internet Explorer\n";
  // Every line naming either known browser is rewritten, while a line naming another browser is
  // left alone.
  EXPECT_EQ(withBrowserChoice(both, internetExplorerBrowser),
            "[BROWSER] Internet Explorer\nx [BROWSER] Internet Explorer\n");
  EXPECT_EQ(withBrowserChoice(both, netscapeBrowser), "[BROWSER] Netscape\nx [BROWSER] Netscape\n");
  EXPECT_EQ(withBrowserChoice("[BROWSER] Opera", netscapeBrowser), "[BROWSER] Opera");
}

TEST(BrowserSetting, RewritesTheFileAndLeavesAMissingOneMissing) {
  test::TempDir dir;
  const auto ini = dir / "tavro.ini";
  rewriteBrowserChoice(ini.string(), internetExplorerBrowser);
  // A missing ini file is not created.
  EXPECT_FALSE(std::filesystem::exists(ini));
  test::writeFileBytes(ini, "[BROWSER] Netscape");
  rewriteBrowserChoice(ini.string(), internetExplorerBrowser);
  EXPECT_EQ(test::readFileBytes(ini), "[BROWSER] Internet Explorer");
}

}  // namespace
}  // namespace vimbel
