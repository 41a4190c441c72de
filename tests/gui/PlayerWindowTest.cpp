/*
 * Plays generated movies in the player window and checks four things. The window is sized around
 * the movie, and Back and Forward at either end match a standalone player engine. Pause and Play
 * are checked against real time, and an unreadable file is reported as an error. Each movie shows
 * one red square that moves further on every frame after the first.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "gui/GuiTestApplication.h"
#include "gui/PictureButton.h"
#include "gui/PlayerWindow.h"
#include "player/TestMovies.h"
#include "support/RecordingUi.h"
#include "support/TestFiles.h"

namespace vimbel::gui {
namespace {

// A movie of that size whose frames each show a square a little further on.
std::string writeMovie(const test::TempDir& folder, int width, int height, int frames) {
  test::MovieWriter writer(width, height, 10);
  const std::uint16_t square = writer.rectangle(10, 10, SwfColour(200, 40, 40));
  writer.place(1, square);
  writer.showFrame();
  for (int frame = 1; frame < frames; ++frame) {
    // Frame n moves the placed square to (5n, 2n), so frame 5 sits at (25, 10).
    writer.move(1, test::translation(frame * 5, frame * 2));
    writer.showFrame();
  }
  const std::string path = (folder / "movie.swf").string();
  writer.writeFile(path);
  return path;
}

class PlayerWindowTest : public ::testing::Test, test::WithGuiApplication {
 protected:
  // Writes a movie of that size into the fixture folder and shows it with the layout for that size
  // on black; frames defaults to 6.
  void show(int width, int height, int frames = 6) {
    window.showMovie(PlayerRequest{writeMovie(folder, width, height, frames), playerLayout(width, height),
                                   RgbColour{0, 0, 0}});
  }

  test::TempDir folder;
  test::RecordingUi ui;
  PlayerWindow window{ui};
};

TEST_F(PlayerWindowTest, IsSizedToTheMovieAndPlaysIt) {
  const struct {
    int width, height, windowWidth, windowHeight;
  } cases[] = {{200, 100, 265, 175}, {400, 300, 425, 375}};
  for (const auto& size : cases) {
    show(size.width, size.height);
    // Both cases show a new movie in the same window, so the second checks that a later showMovie
    // resizes it.
    EXPECT_EQ(window.size(), QSize(size.windowWidth, size.windowHeight)) << size.width;
    EXPECT_EQ(window.movieView().geometry(), QRect(10, 40, size.width, size.height));
    EXPECT_TRUE(window.player().isPlaying());
    EXPECT_TRUE(window.loopBox().isChecked());
  }
  EXPECT_TRUE(ui.messages.empty());
}

// The window's Back and Forward do what the player engine does at either end.
TEST_F(PlayerWindowTest, BackAtTheFirstFrameAndForwardAtTheLastAreTheEngines) {
  show(200, 100, 6);
  player::Player engine;
  ASSERT_TRUE(engine.load(folder / "movie.swf"));

  // Rewind first puts both at the first frame, so Back is tried where it cannot go further.
  QTest::mouseClick(&window.rewindButton(), Qt::LeftButton);
  engine.rewind();
  QTest::mouseClick(&window.backButton(), Qt::LeftButton);
  engine.back();
  EXPECT_EQ(window.player().currentFrame(), engine.currentFrame());
  EXPECT_EQ(window.player().isPlaying(), engine.isPlaying());

  for (int step = 0; step < 5; ++step) {
    QTest::mouseClick(&window.forwardButton(), Qt::LeftButton);
    engine.forward();
  }
  // Five Forwards reach frame 5, the last of the 6 frames, so the next Forward is tried at the
  // end.
  ASSERT_EQ(window.player().currentFrame(), 5);
  QTest::mouseClick(&window.forwardButton(), Qt::LeftButton);
  engine.forward();
  EXPECT_EQ(window.player().currentFrame(), engine.currentFrame());
  EXPECT_EQ(window.player().isPlaying(), engine.isPlaying());
}

TEST_F(PlayerWindowTest, PauseStopsAndPlayGoesOnInRealTime) {
  show(200, 100, 40);
  QTest::mouseClick(&window.pauseButton(), Qt::LeftButton);
  const int paused = window.player().currentFrame();
  // 250 ms with no frame change shows the pause holds while the event loop runs.
  QTest::qWait(250);
  EXPECT_EQ(window.player().currentFrame(), paused);
  QTest::mouseClick(&window.playButton(), Qt::LeftButton);
  // Play must move past paused + 1 within 5 seconds, so a single step on the click alone does not
  // pass.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.player().currentFrame() > paused + 1; }, 5000));
}

TEST_F(PlayerWindowTest, AMovieThatCannotBeReadIsReported) {
  // A missing file yields exactly one message, of kind error.
  window.showMovie(PlayerRequest{(folder / "missing.swf").string(), playerLayout(320, 240), RgbColour{}});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].kind, "error");
}

}  // namespace
}  // namespace vimbel::gui
