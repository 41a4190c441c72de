/*
 * Checks the recent-files list, which keeps paths newest first, without repeats and at most eight.
 * It drops files that are gone from disk with one notice and follows the editor's saves and opens.
 * The last test runs a Text editor through an EditorSession fixture whose ui hands out queued save
 * names and whose desktop counts list changes and records titles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editors/EditorSession.h"
#include "editors/RecentFiles.h"
#include "editors/text/TextEditor.h"

namespace vimbel {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFilesTest, NewestFirstWithoutRepeatsAndAtMostEight) {
  RecentFiles files;
  for (const char* path : {"a", "b", "c", "a"}) files.add(path);
  // Adding a listed path moves it to the front: a, b, c, a gives a, c, b.
  EXPECT_EQ(files.paths(), (Paths{"a", "c", "b"}));
  for (int i = 0; i < 10; ++i) files.add(std::to_string(i));
  // After ten more additions only the eight newest remain, and a, c and b fall off.
  EXPECT_EQ(files.paths(), (Paths{"9", "8", "7", "6", "5", "4", "3", "2"}));
  // A kept list is taken as it was, its repeats and blanks left out.
  EXPECT_EQ(RecentFiles(Paths{"x", "", "y", "x"}).paths(), (Paths{"x", "y"}));
}

TEST(RecentFilesTest, MissingFilesLeaveTheListWithOneNotice) {
  test::TempDir folder;
  const std::string kept = (folder / "kept.tv3").string();
  std::ofstream(kept) << "x";
  RecentFiles files(Paths{(folder / "gone.tv3").string(), kept, (folder / "lost.tv2").string()});
  test::RecordingUi ui;
  // Only kept.tv3 exists on disk. True says something was dropped, and the notice names the
  // missing paths in list order, one per line.
  EXPECT_TRUE(files.dropMissing(ui));
  EXPECT_EQ(files.paths(), Paths{kept});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "These movie files are no longer there and were taken off the list of recent files:\n" +
                (folder / "gone.tv3").string() + "\n" + (folder / "lost.tv2").string());
  // A second pass finds nothing missing, returns false and shows no notice.
  EXPECT_FALSE(files.dropMissing(ui));
  EXPECT_EQ(ui.messages.size(), 1u);
}

class EditorRecentFilesTest : public ::testing::Test, protected test::EditorSession<TextEditor> {};

TEST_F(EditorRecentFilesTest, SavedAndOpenedFilesComeFirstAndAMissingOneOpensNothing) {
  const std::string first = (install / "first.tv3").string(), second = (install / "second.tv3").string();
  ui.saveResults.push_back(first);
  // Each save takes the next queued name and puts it first.
  ASSERT_TRUE(editor.saveMovieAs());
  ui.saveResults.push_back(second);
  ASSERT_TRUE(editor.saveMovieAs());
  EXPECT_EQ(editor.recentFiles().paths(), (Paths{second, first}));

  // Opening moves the file to the front and shows its name in the title.
  editor.openRecentFile(first);
  EXPECT_EQ(desktop.titles.back(), "Text Vimbel - first.tv3");
  EXPECT_EQ(editor.recentFiles().paths(), (Paths{first, second}));
  const int changes = desktop.recentFileChanges;

  std::filesystem::remove(second);
  // The missing file is dropped with one list change and a notice, not an error, and the title
  // still names first.tv3.
  editor.openRecentFile(second);
  EXPECT_EQ(editor.recentFiles().paths(), Paths{first});
  EXPECT_EQ(desktop.recentFileChanges, changes + 1);
  EXPECT_EQ(desktop.titles.back(), "Text Vimbel - first.tv3");
  EXPECT_EQ(ui.texts("notice").size(), 1u);
  EXPECT_TRUE(ui.texts("error").empty());
}

}  // namespace
}  // namespace vimbel
