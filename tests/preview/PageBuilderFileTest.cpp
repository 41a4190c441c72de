/*
 * Checks that pageBuilderText rewrites the key lines of a template from the publish settings and
 * copies every other line. It also checks that writePageBuilderFile reads its template from the
 * install folder's bin directory and reports an unreadable template, a written file or a failed
 * write.
 */
#include <gtest/gtest.h>

#include "preview/PageBuilderFile.h"
#include "preview/TextFile.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

PublishSettings projectSettings() {
  // Loop 0 and menu 1 show which flag turns into false and which into true in the rewritten lines.
  PublishSettings s;
  s.publishName = "banner";
  s.publishFolder = "/srv/web/site";
  s.htmlWidth = 400;
  s.htmlHeight = 300;
  s.htmlLoop = 0;
  s.htmlMenu = 1;
  return s;
}

TEST(PageBuilderFile, ReplacesEachKeyLineWholeAndCopiesTheRest) {
  // A key anywhere in a line replaces the whole line, including leading text and a trailing
  // comment. The replacement ends in a plain newline even where the template line ended in CRLF.
  // The later var swfwidth=46; line stays as it is, and the last line still has no line end.
  const std::string templateText =
      "// project\n"
      "var swf_file=\"preview1.swf\";\n"
      "var swf_path=\"C:\\\\Program Files\\\\Tavro\\\\\";\n"
      "  x=1; var swfheight=60; // the height\n"
      "var swfwidth=468;\r\n"
      "current[\"swfloop\"]=\"true\";\n"
      "current[\"swfmenu\"]=\"true\";\n"
      "var swfwidth=46;\n"
      "last line without an end";
  // Each slash of the folder is doubled and a doubled separator is appended, so /srv/web/site
  // becomes //srv//web//site//.
  const std::string expected =
      "// project\n"
      "var swf_file=\"banner.swf\";\n"
      "var swf_path=\"//srv//web//site//\";\n"
      "var swfheight=300;\n"
      "var swfwidth=400;\n"
      "current[\"swfloop\"]=\"false\";\n"
      "current[\"swfmenu\"]=\"true\";\n"
      "var swfwidth=46;\n"
      "last line without an end";
  EXPECT_EQ(pageBuilderText(templateText, projectSettings()), expected);
}

TEST(PageBuilderFile, FolderBackslashesAreDoubledToo) {
  PublishSettings s = projectSettings();
  s.publishFolder = "/web/a\\b";
  // A replaced line gains a newline even when the input had none, and the backslash in a\b is
  // doubled as well.
  EXPECT_EQ(pageBuilderText("var swf_path=\"C:\\\\Program Files\\\\Tavro\\\\\";", s),
            "var swf_path=\"//web//a\\\\b//\";\n");
}

TEST(PageBuilderFile, AKeyBeyondTheLinePieceLengthIsNotMatched) {
  // Lines are read in pieces of 511 characters: a key split across two pieces
  // stays as it is, one wholly inside the second piece is replaced.
  const std::string split = std::string(505, 'x') + "var swfheight=60;\n";
  // var swfheight=60; has 17 characters. After 505 x's it spans positions 505 to 521, across the
  // boundary at 511. After 511 x's it starts exactly at the beginning of the second piece.
  EXPECT_EQ(pageBuilderText(split, projectSettings()), split);
  const std::string second = std::string(511, 'x') + "var swfheight=60;\n";
  EXPECT_EQ(pageBuilderText(second, projectSettings()), std::string(511, 'x') + "var swfheight=300;\n");
}

TEST(PageBuilderFile, ShippedTemplateHoldsEveryKeyLine) {
  // Reads the template from the source tree; the publish fixture below copies this same file into
  // its install folder.
  const auto shipped = readTextFile(VIMBEL_SOURCE_DIR "/data/bin/pageloom.plao");
  ASSERT_TRUE(shipped);
  const std::string project = pageBuilderText(*shipped, projectSettings());
  for (const char* line :
       {"var swf_file=\"banner.swf\";\n", "var swf_path=\"//srv//web//site//\";\n", "var swfheight=300;\n",
        "var swfwidth=400;\n", "current[\"swfloop\"]=\"false\";\n", "current[\"swfmenu\"]=\"true\";\n"})
    EXPECT_NE(project.find(line), std::string::npos) << line;
}

TEST(PageBuilderFile, WritesFromTheInstallTemplateAndReportsFailures) {
  test::TempDir install;
  const std::string output = (install / "banner.plao").string();
  // The install folder has no bin/pageloom.plao yet, so no output file is created.
  EXPECT_EQ(writePageBuilderFile(projectSettings(), install.path().string(), output),
            PageBuilderResult::TemplateUnreadable);
  EXPECT_FALSE(std::filesystem::exists(output));

  std::filesystem::create_directory(install / "bin");
  test::writeFileBytes(install / "bin" / "pageloom.plao", "var swfwidth=468;\n");
  EXPECT_EQ(writePageBuilderFile(projectSettings(), install.path().string(), output),
            PageBuilderResult::Written);
  EXPECT_EQ(test::readFileBytes(output), "var swfwidth=400;\n");
  // The output's folder does not exist, so the template is read but the write fails.
  EXPECT_EQ(writePageBuilderFile(projectSettings(), install.path().string(), (install / "no" / "x.plao").string()),
            PageBuilderResult::WriteFailed);
}

}  // namespace
}  // namespace vimbel
