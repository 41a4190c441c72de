// Image sequences: images from a numbered group, their substitutes, and the
// depths of a sequence longer than the twelve depths it has.

#include <gtest/gtest.h>

#include <set>

#include "support/ImageFixtures.h"
#include "compiler/images/ImageObjects.h"
#include "support/MovieBuilder.h"
#include "compiler/images/PictureFile.h"
#include "model/Kinds.h"
#include "support/ExternalTool.h"

namespace vimbel {
namespace {

TEST(ImageSequence, ALongGroupKeepsToItsDepthsAndTheMovieParses) {
  test::MovieBuilder movie(320, 240);
  SceneRecord* scene = movie.addScene("Scene 1", 3.0f);
  const std::string gif = test::readFileBytes(test::imageFixture("halves.gif"));
  // Fourteen copies of one GIF, wave1 to wave14. sequenceSource 1 takes the group from the first
  // and last file names.
  for (int n = 1; n <= 14; ++n) test::writeFileBytes(movie.dir / ("wave" + std::to_string(n) + ".gif"), gif);
  ObjectRecord* sequence = movie.addObject("Waves", scene, ObjectKind::imageSequence, 160, 120);
  sequence->sequenceSource = 1;
  sequence->imageType = PictureType::gif;
  sequence->firstImageFile = (movie.dir / "wave1.gif").string();
  sequence->lastImageFile = (movie.dir / "wave14.gif").string();
  // Only imageTimes[0] is set, yet all fourteen images are checked to span one frame each.
  sequence->imageTimes[0] = 0.1f;
  sequence->loopsLimited = 1;
  sequence->loopCount = 1;
  ObjectRecord* after = movie.addObject("After", scene, ObjectKind::rectangle, 10, 10);
  after->objectWidth() = after->objectHeight() = 10;

  const auto swf = movie.compile("waves");
  const test::ToolResult parsed = test::swfParse(swf);
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
  ASSERT_EQ(movie.compiled(sequence).sequenceImages.size(), 14u);
  std::set<int> depths;
  for (const SequenceImage& image : movie.compiled(sequence).sequenceImages) {
    EXPECT_EQ(image.frames, 1);
    EXPECT_GE(image.depth, movie.compiled(sequence).depth);
    // The sequence owns twelve depths, starting at its own.
    EXPECT_LT(image.depth, movie.compiled(sequence).depth + 12);
    depths.insert(image.depth);
  }
  EXPECT_EQ(depths.size(), 12u);
  // The thirteenth image wraps back to the first depth.
  EXPECT_EQ(movie.compiled(sequence).sequenceImages[12].depth, movie.compiled(sequence).depth);
  // The next object comes after the twelve sequence depths, not after fourteen.
  EXPECT_EQ(movie.compiled(after).depth, movie.compiled(sequence).depth + 12);
}

TEST(ImageSequence, UnreadableImagesAreSubstitutedAndTheCompileGoesOn) {
  test::MovieBuilder movie(320, 240);
  SceneRecord* scene = movie.addScene("Scene 1", 1.0f);
  ObjectRecord* clipArt = movie.addObject("Clips", scene, ObjectKind::imageSequence, 100, 100);
  clipArt->imageType = PictureType::clipArt;
  // One readable clip-art file followed by a missing one.
  clipArt->imageFiles[0] = test::clipArtFixture();
  clipArt->imageFiles[1] = "/nowhere/b.zua";
  clipArt->imageTimes[0] = clipArt->imageTimes[1] = 0.5f;
  ObjectRecord* photos = movie.addObject("Photos", scene, ObjectKind::imageSequence, 200, 100);
  photos->imageType = PictureType::jpeg;
  photos->imageFiles[0] = "/nowhere/c.jpg";
  photos->imageFiles[2] = "/never/read.jpg";  // after an empty slot: not part of the sequence
  photos->imageTimes[0] = 1.0f;

  const test::ToolResult parsed = test::swfParse(movie.compile("substitutes"));
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
  // Notices come in object order, and the wording differs between the two kinds. The file after
  // the empty slot gets no notice, since it is never read.
  EXPECT_EQ(movie.ui.texts("notice"),
            (std::vector<std::string>{
                "Could not read the image file for object \"Clips\".  "
                "Substituted a 20x20 solid black rectangle.",
                "Could not read an image file \"/nowhere/c.jpg\".\nSubstituted a solid black rectangle."}));
  EXPECT_EQ(movie.compiled(clipArt).sequenceImages.size(), 2u);
  EXPECT_EQ(movie.compiled(photos).sequenceImages.size(), 1u);
  // The substituted second image keeps its place in the sequence, with 5 frames.
  EXPECT_EQ(movie.compiled(clipArt).sequenceImages[1].frames, 5);
}

// A folder (or a device) named as a picture cannot be read: the usual notice
// and substitute, and the compile goes on.
TEST(ImageSequence, AFolderNamedAsAPictureCannotBeRead) {
  test::MovieBuilder movie(320, 240);
  SceneRecord* scene = movie.addScene("Scene 1", 1.0f);
  // The background, the picture object and the one-image sequence all name something that is not a
  // readable picture file.
  scene->backgroundKind = 1;
  scene->backgroundImageType = PictureType::jpeg;
  scene->backgroundImageFile = movie.dir.path().string();
  ObjectRecord* picture = movie.addObject("Photo", scene, ObjectKind::picture, 10, 10);
  picture->imageType = PictureType::jpeg;
  picture->looks[0].imageFile = movie.dir.path().string();
  ObjectRecord* photos = movie.addObject("Photos", scene, ObjectKind::imageSequence, 200, 100);
  photos->imageType = PictureType::gif;
  photos->imageFiles[0] = "/dev/null";
  photos->imageTimes[0] = 1.0f;

  const test::ToolResult parsed = test::swfParse(movie.compile("folders"));
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
  // The background notice comes last, although the background was set up first.
  EXPECT_EQ(movie.ui.texts("notice"),
            (std::vector<std::string>{
                "Could not read the image file for the object \"Photo\".\n"
                "Substituted a 20x20 solid black rectangle.",
                "Could not read an image file \"/dev/null\".\nSubstituted a solid black rectangle.",
                "Could not read the background image file for scene \"Scene 1\".  "
                "Substituted a black background."}));
}

}  // namespace
}  // namespace vimbel
