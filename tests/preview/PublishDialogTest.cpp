/*
 * Tests the publish dialog against a recording UI and a stub publisher. The fixture makes one 468
 * x 60 movie and sets the remembered publish folder to /install. openDialog hands the dialog a
 * publisher lambda that logs each call and returns publishSucceeds. Edits go into dialog.fields,
 * and only publish, close or browse carry them further. publish checks and tidies the fields,
 * stores them and calls the publisher; close stores into the movie without checks; browse fills
 * the fields, the current name and the remembered folder from a file dialog.
 */
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "model/Kinds.h"
#include "model/Model.h"
#include "preview/PublishDialog.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel {
namespace {

struct PublishCall {
  int type;
  std::string movieName;
  int editorKind;
  bool operator==(const PublishCall&) const = default;
};

class PublishDialogTest : public ::testing::Test {
 protected:
  PublishDialogTest() {
    movie = model.createMovie("Text Vimbel Movie");
    movie->width = 468;
    movie->height = 60;
    settings.publishFolderPath = "/install";
  }

  PublishDialog openDialog() {
    // The movie is found by a name that differs from the stored one only in case, and the
    // publisher later receives the stored spelling.
    auto dialog = PublishDialog::open(
        model, settings, ui,
        [this](int type, const std::string& name, int kind) {
          calls.push_back({type, name, kind});
          return publishSucceeds;
        },
        "text vimbel movie", EditorKind::text);
    EXPECT_TRUE(dialog);
    return std::move(*dialog);
  }

  Model model;
  Settings settings;
  test::RecordingUi ui;
  test::TempDir dir;
  MovieRecord* movie = nullptr;
  std::vector<PublishCall> calls;
  bool publishSucceeds = true;
};

TEST_F(PublishDialogTest, OpensOnlyOnAnExistingMovie) {
  // No movie of this name exists, so open gives nothing and the null publisher is never needed.
  EXPECT_FALSE(PublishDialog::open(model, settings, ui, nullptr, "Banner Vimbel Movie", EditorKind::banner));
}

TEST_F(PublishDialogTest, SizeRuleAtOpening) {
  struct Case {
    int mode, width, height;
    std::string unit;
  };
  // Modes 0 and 2 take the movie's own 468 x 60 in pixels, modes 3 and 4 reset to 100 x 100
  // percent, and mode 5 keeps the stored 111 x 222 with no unit.
  const Case cases[] = {{0, 468, 60, "pixels"}, {2, 468, 60, "pixels"}, {3, 100, 100, "%"},
                        {4, 100, 100, "%"}, {5, 111, 222, ""}};
  for (const Case& c : cases) {
    movie->htmlSizeMode = c.mode;
    movie->htmlWidth = 111;
    movie->htmlHeight = 222;
    const PublishDialog dialog = openDialog();
    EXPECT_EQ(dialog.fields.htmlWidth, c.width) << "mode " << c.mode;
    EXPECT_EQ(dialog.fields.htmlHeight, c.height) << "mode " << c.mode;
    EXPECT_EQ(dialog.unitLabel(), c.unit) << "mode " << c.mode;
  }
}

TEST_F(PublishDialogTest, NameAndFolderAreBothNeeded) {
  // Empty and whitespace-only entries count as missing, in either field.
  const std::pair<std::string, std::string> cases[] = {
      {"", dir.path().string()}, {"banner", ""}, {"  ", dir.path().string()}, {"banner", " \t"}};
  for (const auto& [name, folder] : cases) {
    PublishDialog dialog = openDialog();
    dialog.fields.publishName = name;
    dialog.fields.publishFolder = folder;
    EXPECT_FALSE(dialog.publish());
  }
  EXPECT_EQ(ui.texts("error"),
            std::vector<std::string>(4, "You must enter both a publish folder and file name."));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(movie->publishName, "");
}

TEST_F(PublishDialogTest, AMissingFolderIsRefused) {
  PublishDialog dialog = openDialog();
  dialog.fields.publishName = "banner";
  dialog.fields.publishFolder = (dir / "nowhere").string();
  EXPECT_FALSE(dialog.publish());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0], (test::RecordedMessage{"error", "Error", "Folder does not exist.  Choose Another."}));
  EXPECT_TRUE(calls.empty());
  // The remembered folder changes only after a publish passes its checks.
  EXPECT_EQ(settings.publishFolderPath, "/install");
}

TEST_F(PublishDialogTest, PublishStoresTidiedFieldsAndPublishesWithTheDialogsKind) {
  PublishDialog dialog = openDialog();
  dialog.fields.publishName = "banner  ";
  // Trailing spaces and separators are stripped before storing, so dir followed by three slashes
  // and two spaces becomes dir.
  dialog.fields.publishFolder = dir.path().string() + "///  ";
  dialog.fields.publishKind = 2;
  dialog.fields.protect = 0;
  EXPECT_TRUE(dialog.publish());
  // The publisher gets the movie's stored name, not the publish name, and the editor kind the
  // dialog was opened with.
  EXPECT_EQ(calls, (std::vector<PublishCall>{{3, "Text Vimbel Movie", EditorKind::text}}));
  EXPECT_EQ(movie->publishName, "banner");
  EXPECT_EQ(movie->publishFolder, dir.path().string());
  EXPECT_EQ(movie->publishKind, 2);
  EXPECT_EQ(movie->protect, 0);
  EXPECT_EQ(movie->htmlWidth, 468);
  EXPECT_EQ(settings.publishFolderPath, dir.path().string());
  // A successful publish also makes the publish name the current movie name.
  EXPECT_EQ(model.currentMovieName, "banner");
  EXPECT_EQ(ui.messages, (std::vector<test::RecordedMessage>{{"notice", "Notice", "Publish Completed"}}));
}

TEST_F(PublishDialogTest, NoCompletionNoticeWhenAFileWasNotWritten) {
  publishSucceeds = false;
  PublishDialog dialog = openDialog();
  dialog.fields.publishName = "banner";
  dialog.fields.publishFolder = dir.path().string();
  EXPECT_FALSE(dialog.publish());
  // The publisher still runs once; its failure only suppresses the completion notice and makes
  // publish return false.
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(ui.texts("notice").empty());
}

TEST_F(PublishDialogTest, LeavingTheFolderEditTidiesNameAndFolder) {
  PublishDialog dialog = openDialog();
  dialog.fields.publishName = "banner \t";
  dialog.fields.publishFolder = "/srv/site// ";
  dialog.leaveFolderEdit();
  EXPECT_EQ(dialog.fields.publishName, "banner");
  EXPECT_EQ(dialog.fields.publishFolder, "/srv/site");
}

TEST_F(PublishDialogTest, BrowseFillsNameAndFolder) {
  ui.openResults.push_back("/srv/out/my.banner.swf ");
  PublishDialog dialog = openDialog();
  dialog.browse();
  ASSERT_EQ(ui.fileRequests.size(), 1u);
  const FileDialogRequest& request = ui.fileRequests[0];
  EXPECT_EQ(request.title, "Select or enter a name");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[0].description, "Flash SWF (.swf) Files");
  EXPECT_EQ(request.filters[0].pattern, "*.swf");
  EXPECT_EQ(request.filters[1].description, "All Files *.*");
  EXPECT_EQ(request.filters[1].pattern, "*.*");
  EXPECT_EQ(request.defaultExtension, "SWF");
  EXPECT_EQ(request.initialName, "Text Vimbel Movie");
  EXPECT_EQ(request.initialFolder, "/install");
  // The chosen path is split at its last separator, trimmed and stripped of its extension:
  // /srv/out/my.banner.swf plus a space gives my.banner in /srv/out.
  EXPECT_EQ(dialog.fields.publishName, "my.banner");
  EXPECT_EQ(dialog.fields.publishFolder, "/srv/out");
  EXPECT_EQ(model.currentMovieName, "my.banner");
  EXPECT_EQ(settings.publishFolderPath, "/srv/out");
  EXPECT_TRUE(model.movieModified);
  EXPECT_EQ(movie->publishName, "") << "the movie changes only on Publish and Close";
}

TEST_F(PublishDialogTest, CancelledBrowseChangesNothing) {
  PublishDialog dialog = openDialog();
  // Cleared after opening so that only the browse could set it again.
  model.movieModified = false;
  dialog.browse();
  EXPECT_EQ(dialog.fields.publishName, "");
  EXPECT_EQ(settings.publishFolderPath, "/install");
  EXPECT_FALSE(model.movieModified);
}

TEST_F(PublishDialogTest, CloseStoresWithoutCheckingOrWriting) {
  PublishDialog dialog = openDialog();
  dialog.fields.protect = 0;
  // The trailing separator survives because close stores the fields as typed.
  dialog.fields.publishFolder = "/no/such/folder/";
  dialog.close();
  EXPECT_EQ(movie->protect, 0);
  EXPECT_EQ(movie->publishFolder, "/no/such/folder/");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(settings.publishFolderPath, "/install");
}

TEST_F(PublishDialogTest, ChoosingAKindMarksTheMovieChanged) {
  PublishDialog dialog = openDialog();
  model.movieModified = false;
  dialog.chooseKind(0);
  EXPECT_EQ(dialog.fields.publishKind, 0);
  EXPECT_TRUE(model.movieModified);
}

}  // namespace
}  // namespace vimbel
