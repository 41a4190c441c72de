// Choosing the images of an Animation movie: numbered groups found on disk,
// one type for the whole sequence, progressive JPEG files refused, and the
// checks of the two Preview commands.

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "editors/animation/ImageFileChoice.h"
#include "support/TestFiles.h"
#include "support/ImageMagick.h"

namespace vimbel {
namespace {

using test::AnimationFixture;

// Only the first imageCount names, without their folders, so the cases compare plain names
// whatever the temporary folder is.
std::vector<std::string> fileNames(const ObjectRecord& object) {
  std::vector<std::string> names;
  for (int i = 0; i < object.imageCount; ++i)
    names.push_back(std::filesystem::path(object.imageFiles[i]).filename().string());
  return names;
}

// From wave3 to wave14, every name with root "wave" and a number from 3 through 14 is taken: 3, 4,
// 7, 9, 14. wave20 lies past the end and other.gif has another root. "Wave12.GIF" matches the root
// without case, while "waves12" has a different root. A name without digits finds only itself, not
// wave1. The 2 in "set2" does not count as the number.
TEST(NumberedGroupChoice, FindsTheGroupBetweenFirstAndLastFile) {
  const struct Case {
    const char* what;
    std::vector<std::string> folder;
    const char* first;
    const char* last;
    std::vector<std::string> found;
  } cases[] = {
      {"numbers need not follow each other",
       {"wave3.gif", "wave4.gif", "wave7.gif", "wave9.gif", "wave14.gif", "wave20.gif", "other.gif"},
       "wave3.gif", "wave14.gif", {"wave3.gif", "wave4.gif", "wave7.gif", "wave9.gif", "wave14.gif"}},
      {"roots compare without letter case",
       {"wave3.gif", "Wave12.GIF", "waves12.gif", "wave14.gif"},
       "wave3.gif", "wave14.gif", {"wave3.gif", "Wave12.GIF", "wave14.gif"}},
      {"names without digits",
       {"wave.gif", "wave1.gif", "other.gif"}, "wave.gif", "wave.gif", {"wave.gif"}},
      {"folder digits do not count",
       {"wave3.gif", "wave4.gif", "wave5.gif"}, "set2/wave3.gif", "set2/wave5.gif",
       {"wave3.gif", "wave4.gif", "wave5.gif"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    // Cases whose first name has a folder put the files in set2.
    const auto folder = std::string(c.first).find('/') != std::string::npos ? dir / "set2" : dir.path();
    std::filesystem::create_directories(folder);
    // Header bytes alone are enough for the files to be found.
    for (const std::string& name : c.folder) test::writeFileBytes(folder / name, "GIF89a");
    AnimationFixture f;
    chooseSelectionMethod(f.session, selectGroup);
    f.dialog.firstFile = (dir / c.first).string();
    // Leaving each box runs the search, as when the user moves on from typing.
    leaveImageBox(f.session, firstFileBox, "");
    f.dialog.lastFile = (dir / c.last).string();
    leaveImageBox(f.session, lastFileBox, "");
    const ObjectRecord& object = *f.model.findObject(AnimationName::object);
    EXPECT_EQ(fileNames(object), c.found);
    EXPECT_EQ(f.dialog.imagesFound, static_cast<int>(c.found.size()));
    // 1 marks a sequence found as a group.
    EXPECT_EQ(object.sequenceSource, 1);
    EXPECT_TRUE(f.ui.messages.empty());
  }
}

// With only the first end set, nothing is found. The first file is still stored, and its type (4,
// GIF) is taken from its extension.
TEST(NumberedGroupChoice, OneEndAloneFindsNothing) {
  test::TempDir dir;
  test::writeFileBytes(dir / "wave3.gif", "GIF89a");
  AnimationFixture f;
  chooseSelectionMethod(f.session, selectGroup);
  f.dialog.firstFile = (dir / "wave3.gif").string();
  leaveImageBox(f.session, firstFileBox, "");
  const ObjectRecord& object = *f.model.findObject(AnimationName::object);
  EXPECT_EQ(object.imageCount, 0);
  EXPECT_EQ(object.imageFiles[0], "");
  EXPECT_EQ(object.firstImageFile, f.dialog.firstFile);
  EXPECT_EQ(object.imageType, 4);
  EXPECT_EQ(f.dialog.imagesFound, 0);
}

// wave3 and wave03 both carry number 3, so the group from 3 to 4 holds two images and a notice
// names the duplicate.
TEST(NumberedGroupChoice, RepeatedNumbersAreCountedOnceAndNamed) {
  test::TempDir dir;
  for (const char* name : {"wave3.gif", "wave03.gif", "wave4.gif"})
    test::writeFileBytes(dir / name, "GIF89a");
  AnimationFixture f;
  chooseSelectionMethod(f.session, selectGroup);
  f.dialog.firstFile = (dir / "wave3.gif").string();
  f.dialog.lastFile = (dir / "wave4.gif").string();
  // Both ends are set before leaving, so the search runs once with the whole range.
  leaveImageBox(f.session, lastFileBox, "");
  EXPECT_EQ(f.dialog.imagesFound, 2);
  EXPECT_EQ(f.model.findObject(AnimationName::object)->imageCount, 2);
  EXPECT_EQ(f.ui.texts("notice"),
            std::vector<std::string>{"Some files of the group have the same number.  Only one "
                                     "file of each number is used."});
}

// Extensions match without letter case. PNG and a name without an extension give 0, which the
// other tests treat as refused.
TEST(ImageTypes, ExtensionsGiveTypes) {
  EXPECT_EQ(imageTypeOfPath("a/b.JPG"), 1);
  EXPECT_EQ(imageTypeOfPath("b.wmf"), 2);
  EXPECT_EQ(imageTypeOfPath("b.Zua"), 3);
  EXPECT_EQ(imageTypeOfPath("b.gif"), 4);
  EXPECT_EQ(imageTypeOfPath("b.png"), 0);
  EXPECT_EQ(imageTypeOfPath("noextension"), 0);
}

// The open results are used in order. Box 0 takes the JPG, and box 1 refuses the GIF with an
// error, staying blank. Choosing box 0 again with the GIF is accepted and sets type 4. Box 1 then
// refuses the JPG against it. The two errors name JPGs, then GIFs.
TEST(ImageTypes, TheFirstImageFixesTheTypeOfTheOthers) {
  test::TempDir dir;
  const std::string jpg = (dir / "a.jpg").string();
  const std::string gif = (dir / "b.gif").string();
  test::convert({"-size", "20x10", "xc:red", jpg});
  AnimationFixture f;
  f.settings.imageFolder = dir.path().string() + "/";
  f.ui.openResults = {jpg, gif, gif, jpg};
  chooseImageForBox(f.session, 0);
  chooseImageForBox(f.session, 1);
  EXPECT_EQ(f.dialog.imageFiles[0], jpg);
  EXPECT_EQ(f.dialog.imageFiles[1], "");
  chooseImageForBox(f.session, 0);  // box 1 clears the type first
  EXPECT_EQ(f.dialog.imageFiles[0], gif);
  EXPECT_EQ(f.dialog.imageType, 4);
  chooseImageForBox(f.session, 1);
  EXPECT_EQ(f.dialog.imageFiles[1], "");
  EXPECT_EQ(f.ui.texts("error"),
            (std::vector<std::string>{
                "Cannot mix image types. All images must be JPGs, like the first image.",
                "Cannot mix image types. All images must be GIFs, like the first image."}));
  // The first file request shows the dialog's title, filter and default extension. Its start
  // folder is settings.imageFolder.
  const FileDialogRequest& request = f.ui.fileRequests.front();
  EXPECT_EQ(request.title, "Select a File");
  EXPECT_EQ(request.filters[0].pattern, "*.zua;*.jpg;*.gif;");
  EXPECT_EQ(request.defaultExtension, "zua");
  EXPECT_EQ(request.initialFolder, dir.path().string() + "/");
  EXPECT_EQ(f.model.findObject(AnimationName::object)->imageType, 4);
  EXPECT_TRUE(f.model.movieModified);
}

// A progressive JPG gets a notice and a WMF gets an error. Both leave box 0 blank with type 0.
TEST(ImageTypes, ProgressiveJpegAndUnreadableTypesAreRefused) {
  test::TempDir dir;
  const std::string progressive = (dir / "p.jpg").string();
  test::convert({"-size", "20x10", "gradient:red-blue", "-interlace", "JPEG", progressive});
  AnimationFixture f;
  f.ui.openResults = {progressive, (dir / "a.wmf").string()};
  chooseImageForBox(f.session, 0);
  chooseImageForBox(f.session, 0);
  EXPECT_EQ(f.dialog.imageFiles[0], "");
  EXPECT_EQ(f.dialog.imageType, 0);
  EXPECT_EQ(f.ui.texts("notice"),
            std::vector<std::string>{"Progressive Mode JPG images not allowed."});
  EXPECT_EQ(f.ui.texts("error").size(), 1u);

  // A typed name is checked the same way and the box gets its old text back.
  f.dialog.imageFiles[1] = (dir / "c.png").string();
  // The refused PNG puts back the old text passed in. The accepted ZUA sets type 3 and stores its
  // folder, with a trailing slash, as the image folder.
  leaveImageBox(f.session, 1, "old.gif");
  EXPECT_EQ(f.dialog.imageFiles[1], "old.gif");
  f.dialog.imageFiles[0] = (dir / "d.zua").string();
  leaveImageBox(f.session, 0, "");
  EXPECT_EQ(f.dialog.imageType, 3);
  EXPECT_EQ(f.settings.imageFolder, dir.path().string() + "/");
}

// The button form refuses a blank box between images and leaves the object at 0 images. The menu
// form goes on and writes two entries, the second blank.
TEST(PreviewChecks, BlankBoxBetweenImages) {
  AnimationFixture f;
  f.dialog.imageFiles[0] = "a.gif";
  f.dialog.imageFiles[2] = "c.gif";
  EXPECT_FALSE(prepareAnimationPreview(f.session, PreviewForm::button));
  EXPECT_EQ(f.ui.texts("notice"),
            std::vector<std::string>{"You cannot leave a blank image in-between valid images"});
  EXPECT_EQ(f.model.findObject(AnimationName::object)->imageCount, 0);

  EXPECT_TRUE(prepareAnimationPreview(f.session, PreviewForm::menu));
  const ObjectRecord& object = *f.model.findObject(AnimationName::object);
  EXPECT_EQ(object.imageCount, 2);
  EXPECT_EQ(object.imageFiles[1], "");
}

TEST(PreviewChecks, MissingFilesAreNamed) {
  const struct Case {
    const char* what;
    int method;
    std::vector<std::string> boxes;
    PreviewForm form;
    std::vector<std::string> notices;
  } cases[] = {
      {"group without last file", selectGroup, {}, PreviewForm::button,
       {"You must select both a first and last file"}},
      {"no image", selectOneByOne, {}, PreviewForm::menu, {"You must choose at least one file"}},
      {"box 1 empty, box 2 set", selectOneByOne, {"", "b.gif"}, PreviewForm::button,
       {"You must choose at least one file",
        "You cannot leave a blank image in-between valid images"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnimationFixture f;
    chooseSelectionMethod(f.session, c.method);
    // Set in every case, so the group case is missing only its last file.
    f.dialog.firstFile = "wave1.gif";
    for (std::size_t i = 0; i < c.boxes.size(); ++i) f.dialog.imageFiles[i] = c.boxes[i];
    EXPECT_FALSE(prepareAnimationPreview(f.session, c.form));
    EXPECT_EQ(f.ui.texts("notice"), c.notices);
  }
}

TEST(PreviewChecks, LongSequenceIsTruncatedWithANotice) {
  const std::string truncated =
      "The sequence duration is longer than the (effect + hold) duration.  The sequence will be "
      "truncated to the (effect + hold) duration and all images may not be displayed before this "
      "occurs.  Select the Timing Tab to change it.";
  const struct Case {
    int loopsMode;
    float secondsPerImage;
    PreviewForm form;
    bool warned;
  } cases[] = {
      // Three images: 2.07 s against 2.0 + 1/10 s for the button, 2.0 s for the menu.
      {loopsContinuous, 0.69f, PreviewForm::button, false},
      {loopsContinuous, 0.69f, PreviewForm::menu, true},
      {loopsCounted, 0.5f, PreviewForm::button, true},  // 1.5 s a loop, 2 loops: 3.0 s
      {loopsContinuous, 0.5f, PreviewForm::button, false},
  };
  // With three images, counted loops at 0.5 s give 3 × 0.5 × 2 = 3.0 s, past the button's 2.1 s.
  // Continuous at 0.5 s counts one loop, 1.5 s, so the loop count of 2 is ignored.
  for (const Case& c : cases) {
    AnimationFixture f;
    for (int i = 0; i < 3; ++i) f.dialog.imageFiles[i] = "p" + std::to_string(i) + ".gif";
    f.dialog.loopsMode = c.loopsMode;
    f.dialog.loops = 2;
    f.dialog.secondsPerImage = c.secondsPerImage;
    // The preview is prepared even when warned; the notice only tells the user.
    ASSERT_TRUE(prepareAnimationPreview(f.session, c.form));
    EXPECT_EQ(f.ui.texts("notice"),
              c.warned ? std::vector<std::string>{truncated} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace vimbel
