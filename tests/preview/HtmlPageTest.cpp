/*
 * Checks htmlPageText against a complete expected page built from one model by substituting
 * markers. The cases vary the size mode, pausing at start, the alignment code, and the loop and
 * menu flags. The last case checks that writeHtmlPage writes that same text and returns false when
 * the target folder does not exist.
 */
#include <gtest/gtest.h>

#include "preview/HtmlPage.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

// The page written out in full, with $W $H $A $PLAY $SCALE standing for the
// values that the cases below vary.
const std::string pageModel =
    "<HTML>\n<HEAD>\n<TITLE> Tavro Movie </TITLE>\n</HEAD>\n"
    "<BODY><OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\"\n"
    "codebase=\"http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=5,0,0,0\"\n"
    "id=tavromovie WIDTH=$W HEIGHT=$H hspace=7 vspace=3 salign=$A>\n"
    "<PARAM NAME=movie VALUE=\"banner.swf\">\n"
    "<PARAM NAME=bgcolor VALUE=\"#FF8000\">\n"
    "<PARAM NAME=quality VALUE=high>\n"
    "<PARAM NAME=loop VALUE=true>\n"
    "<PARAM NAME=menu VALUE=false>\n"
    "<PARAM NAME=play VALUE=$PLAY>\n"
    "<PARAM NAME=scale VALUE=$SCALE>\n"
    "<EMBED src=\"banner.swf\"\n"
    "pluginspage=\"http://www.macromedia.com/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash\"\n"
    "type=\"application/x-shockwave-flash\"\n"
    " swLiveConnect=true width=$W height=$H hspace=7 vspace=3 salign=$A"
    " bgcolor=\"#FF8000\" quality=high loop=true menu=false play=$PLAY scale=$SCALE>"
    "</EMBED>\n</OBJECT>\n</BODY>\n</HTML>";

std::string expectedPage(const std::string& width, const std::string& height, const std::string& align,
                         const std::string& play, const std::string& scale) {
  // Markers are replaced in the listed order, and none is a substring of another, so $A leaves
  // $PLAY and $SCALE intact. Each search resumes where the value was inserted, so a value must not
  // contain its own marker or the loop never ends.
  std::string page = pageModel;
  const std::pair<std::string, std::string> values[] = {
      {"$W", width}, {"$H", height}, {"$A", align}, {"$PLAY", play}, {"$SCALE", scale}};
  for (const auto& [marker, value] : values)
    for (auto at = page.find(marker); at != std::string::npos; at = page.find(marker, at))
      page.replace(at, marker.size(), value);
  return page;
}

PublishSettings pageSettings() {
  // Fields not set here keep their defaults, which the first case shows as alignment l, playing at
  // start and exactfit scaling.
  PublishSettings s;
  s.htmlWidth = 468;
  s.htmlHeight = 60;
  s.htmlHSpace = 7;
  s.htmlVSpace = 3;
  s.htmlBackgroundHex = "FF8000";
  s.htmlLoop = 1;
  s.htmlMenu = 0;
  return s;
}

TEST(HtmlPage, FixedSizePlayingAtStart) {
  EXPECT_EQ(htmlPageText(pageSettings(), "banner.swf"),
            expectedPage("468", "60", "l", "true", "exactfit"));
}

TEST(HtmlPage, ScalableModesGivePercentAndTheirScaling) {
  PublishSettings s = pageSettings();
  // With width and height of 100, both scalable modes give 100%; mode 3 gives showall and mode 4
  // exactfit.
  s.htmlWidth = s.htmlHeight = 100;
  s.htmlSizeMode = 3;
  EXPECT_EQ(htmlPageText(s, "banner.swf"), expectedPage("100%", "100%", "l", "true", "showall"));
  s.htmlSizeMode = 4;
  EXPECT_EQ(htmlPageText(s, "banner.swf"), expectedPage("100%", "100%", "l", "true", "exactfit"));
}

TEST(HtmlPage, PausedAtStartDoesNotPlay) {
  PublishSettings s = pageSettings();
  // Pausing at start changes only the play value, to false, in both the PARAM and the EMBED forms.
  s.htmlPausedAtStart = 1;
  EXPECT_EQ(htmlPageText(s, "banner.swf"), expectedPage("468", "60", "l", "false", "exactfit"));
}

TEST(HtmlPage, EachAlignmentCode) {
  // Codes 0 to 7 give the eight salign values in order, while 8 and -1 both fall outside that
  // range and give an empty value.
  const std::pair<int, std::string> cases[] = {{0, "l"},  {1, "r"},  {2, "t"},  {3, "b"}, {4, "tl"},
                                               {5, "tr"}, {6, "bl"}, {7, "br"}, {8, ""},  {-1, ""}};
  for (const auto& [align, code] : cases) {
    PublishSettings s = pageSettings();
    s.htmlAlign = align;
    EXPECT_EQ(htmlPageText(s, "banner.swf"), expectedPage("468", "60", code, "true", "exactfit"))
        << "htmlAlign " << align;
  }
}

TEST(HtmlPage, LoopAndMenuFollowTheirFlags) {
  PublishSettings s = pageSettings();
  s.htmlLoop = 0;
  s.htmlMenu = 1;
  const std::string page = htmlPageText(s, "banner.swf");
  // Each flag is checked in both places: the PARAM lines of the OBJECT and the attributes of the
  // EMBED.
  EXPECT_NE(page.find("<PARAM NAME=loop VALUE=false>\n<PARAM NAME=menu VALUE=true>\n"), std::string::npos);
  EXPECT_NE(page.find(" loop=false menu=true "), std::string::npos);
}

TEST(HtmlPage, WritesThePageAndReportsAFailedWrite) {
  test::TempDir dir;
  const std::string path = (dir / "page.html").string();
  ASSERT_TRUE(writeHtmlPage(pageSettings(), "banner.swf", path));
  EXPECT_EQ(test::readFileBytes(path), htmlPageText(pageSettings(), "banner.swf"));
  // The parent folder does not exist, so the write fails and the call returns false.
  EXPECT_FALSE(writeHtmlPage(pageSettings(), "banner.swf", (dir / "missing" / "page.html").string()));
}

}  // namespace
}  // namespace vimbel
