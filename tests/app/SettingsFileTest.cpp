/*
 * Checks how a browser choice is drawn from settings text and from the settings file on disk.
 * browserChoiceFromText gets a table of texts, each with 0 as its second argument.
 * loadBrowserChoice is run on a missing file, on an existing file and on a file inside a folder
 * that does not exist. Lines for Internet Explorer or Opera are expected to give 1, and Netscape
 * or no line gives 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/SettingsFile.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

struct BrowserCase {
  std::string text;
  int expected;
};

TEST(SettingsFile, BrowserLinesDecideTheLastOneWins) {
  // Worked numbers for the two long lines: "[BROWSER] " is 10 bytes. With 117 spaces, Netscape
  // starts at byte 127, past the first piece, so the result is 1. With 109 spaces it runs from
  // byte 119 to 126, inside the first piece, so the result is 0.
  const BrowserCase cases[] = {
      {"[BROWSER] Internet Explorer", 1},
      {"[BROWSER] Netscape", 0},
      {"[BROWSER] Opera\r\n", 1},
      {"browser netscape\n[browser] Internet Explorer\n", 0},  // only capitals count
      {"[BROWSER] Netscape\n[BROWSER] Internet Explorer\n", 1},
      {"[BROWSER] Internet Explorer\nsomething\n[BROWSER] Netscape", 0},
      {"", 0},
      // A long line is read in pieces of 127: "Netscape" in another piece than
      // "BROWSER" does not count.
      {"[BROWSER] " + std::string(117, ' ') + "Netscape\n", 1},
      {"[BROWSER] " + std::string(109, ' ') + "Netscape\n", 0},
  };
  for (const BrowserCase& c : cases) {
    EXPECT_EQ(browserChoiceFromText(c.text, 0), c.expected) << c.text;
  }
}

// The created file holds exactly the 18 bytes of the Netscape line, with no line end after it.
TEST(SettingsFile, AMissingFileIsCreatedWithTheNetscapeLineOnly) {
  test::TempDir dir;
  const auto file = dir / "tavro.ini";
  EXPECT_EQ(loadBrowserChoice(file), 0);
  EXPECT_EQ(test::readFileBytes(file), "[BROWSER] Netscape");
  EXPECT_EQ(test::readFileBytes(file).size(), 18u);
}

TEST(SettingsFile, AnExistingFileIsReadAndKept) {
  test::TempDir dir;
  const auto file = dir / "tavro.ini";
  test::writeFileBytes(file, "[BROWSER] Internet Explorer\r\n");
  EXPECT_EQ(loadBrowserChoice(file), 1);
  EXPECT_EQ(test::readFileBytes(file), "[BROWSER] Internet Explorer\r\n");
}

// The parent folder is not made, so the file cannot be created, yet 0 still comes back.
TEST(SettingsFile, AFileThatCannotBeCreatedGivesNetscape) {
  test::TempDir dir;
  EXPECT_EQ(loadBrowserChoice(dir / "missing-folder" / "tavro.ini"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "missing-folder"));
}

}  // namespace
}  // namespace vimbel
