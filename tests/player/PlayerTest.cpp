/*
 * Drives the Player through its timeline controls, playback ticks, frame actions, button input and
 * loading. busyTimeline gives twelve frames in which neighbouring frames look different, and
 * scripted gives six empty frames carrying chosen actions. frameImage renders a frame reached by
 * gotoFrame on a fresh player, and that picture is the reference every other route must match.
 * Callbacks are set before load, because loading already runs the first frame's actions.
 */
#include <gtest/gtest.h>

#include "player/Player.h"
#include "player/TestMovies.h"

namespace vimbel::player {
namespace {

using test::act::getUrl;
using test::act::gotoFrame;
using test::act::play;
using test::act::stop;

// Twelve frames, longer than the snapshot interval: a red bar moves on every
// frame, a blue square comes at frame 2, goes at frame 6 and comes back green
// at frame 9, the background turns grey at frame 4.
std::shared_ptr<const Movie> busyTimeline() {
  test::MovieWriter writer(200, 100);
  const auto bar = writer.rectangle(10, 40, SwfColour(255, 0, 0));
  const auto square = writer.rectangle(30, 30, SwfColour(0, 0, 255));
  const auto green = writer.rectangle(30, 30, SwfColour(0, 160, 0));
  // Each pass makes its changes and then ends the frame, so frame n shows every change made up to
  // pass n.
  for (int frame = 0; frame < 12; ++frame) {
    if (frame == 0) writer.place(1, bar, test::translation(0, 5));
    // The bar moves 15 pixels right and one pixel down per frame, which keeps neighbouring frames
    // different.
    if (frame > 0) writer.move(1, test::translation(frame * 15, 5 + frame));
    if (frame == 2) writer.place(2, square, test::translation(100, 50));
    if (frame == 4) writer.background(SwfColour(128, 128, 128));
    if (frame == 6) writer.remove(2);
    if (frame == 9) writer.place(2, green, test::translation(120, 40), test::opacity(50));
    writer.showFrame();
  }
  return writer.read();
}

// A fresh player reached by gotoFrame gives the reference picture that stepping, playing and going
// back must match exactly.
QImage frameImage(const std::shared_ptr<const Movie>& movie, int frame) {
  Player player;
  player.load(movie);
  player.gotoFrame(frame);
  return player.renderImage(1.0);
}

TEST(Player, ForwardFromTheStartAndBackGiveExactlyTheFramesOfTheTimeline) {
  const auto movie = busyTimeline();
  std::vector<QImage> frames;
  for (int frame = 0; frame < 12; ++frame) frames.push_back(frameImage(movie, frame));
  // Neighbouring frames differ, so a step that lands one frame off shows.
  for (int frame = 1; frame < 12; ++frame) ASSERT_NE(frames[frame], frames[frame - 1]) << frame;

  Player player;
  player.load(movie);
  // Rewinding and then stepping forward n times must land on frame n and give the same pixels as
  // the direct goto.
  for (int n = 0; n < 12; ++n) {
    player.rewind();
    for (int i = 0; i < n; ++i) player.forward();
    EXPECT_EQ(player.currentFrame(), n);
    EXPECT_EQ(player.renderImage(1.0), frames[n]) << "forward " << n;
  }
  for (int n = 11; n > 0; --n) {
    player.gotoFrame(n);
    player.back();
    EXPECT_EQ(player.currentFrame(), n - 1);
    EXPECT_EQ(player.renderImage(1.0), frames[n - 1]) << "back from " << n;
  }
  // After these steps the player is not playing, and back at frame 0 stays at frame 0.
  EXPECT_FALSE(player.isPlaying());
  player.back();
  EXPECT_EQ(player.currentFrame(), 0);
}

TEST(Player, PlaysFrameByFrameAndLoopsOrStopsAtTheEnd) {
  const auto movie = busyTimeline();
  Player player;
  player.load(movie);
  // Loading starts playback, and with looping on the twelfth tick wraps from frame 11 to frame 0.
  EXPECT_TRUE(player.isPlaying());
  for (int i = 0; i < 11; ++i) player.tick();
  EXPECT_EQ(player.currentFrame(), 11);
  EXPECT_EQ(player.renderImage(1.0), frameImage(movie, 11));
  player.tick();
  EXPECT_EQ(player.currentFrame(), 0);
  EXPECT_EQ(player.renderImage(1.0), frameImage(movie, 0));

  // With looping off, the first tick reaches the last frame and the second tick stays there and
  // stops playback.
  player.setLoop(false);
  player.gotoFrame(10);
  player.play();
  player.tick();
  player.tick();
  EXPECT_EQ(player.currentFrame(), 11);
  EXPECT_FALSE(player.isPlaying());
}

TEST(Player, TheBackgroundColourSetOnThePlayerWins) {
  Player player;
  player.load(busyTimeline());
  // Frame 5 comes after the movie turns its background grey at frame 4. The colour set on the
  // player then overrides it, even at the far corner, which no shape covers.
  player.gotoFrame(5);
  EXPECT_EQ(player.backgroundColour(), QColor(128, 128, 128));
  player.setBackgroundColour(QColor(0, 0, 0));
  EXPECT_EQ(player.renderImage(1.0).pixelColor(199, 99), QColor(0, 0, 0));
}

// Frames 0..5 with the given actions per frame.
std::shared_ptr<const Movie> scripted(const std::map<int, std::vector<SwfAction>>& actions) {
  test::MovieWriter writer(50, 50);
  for (int frame = 0; frame < 6; ++frame) {
    // Actions are written before their frame is ended, so they belong to that frame.
    if (actions.count(frame)) writer.actions(actions.at(frame));
    writer.showFrame();
  }
  return writer.read();
}

TEST(Player, ObeysStopAndGotoFrameActions) {
  Player player;
  player.load(scripted({{2, {stop()}}, {4, {gotoFrame(1), play()}}, {5, {gotoFrame(3)}}}));
  // Two ticks go from frame 0 to frame 2, where stop halts playback; a further tick changes
  // nothing.
  player.tick();
  player.tick();
  EXPECT_EQ(player.currentFrame(), 2);
  EXPECT_FALSE(player.isPlaying());
  player.tick();
  EXPECT_EQ(player.currentFrame(), 2);

  player.play();
  player.tick();
  player.tick();  // frame 4 sends it back to frame 1, playing on
  EXPECT_EQ(player.currentFrame(), 1);
  EXPECT_TRUE(player.isPlaying());

  player.gotoFrame(4);  // the controls do not run frame actions
  EXPECT_EQ(player.currentFrame(), 4);
  player.play();
  player.tick();  // frame 5: a GotoFrame alone stops at its frame
  EXPECT_EQ(player.currentFrame(), 3);
  EXPECT_FALSE(player.isPlaying());
}

TEST(Player, RunsTheActionsOfAFrameAGotoLandsOn) {
  std::vector<std::string> urls;
  Player player;
  player.onGetUrl = [&](const std::string& url, const std::string&) { urls.push_back(url); };
  // Loading runs frame 0's actions. Their goto reaches frame 3 and runs its getUrl before load
  // returns, which is why onGetUrl is set first.
  player.load(scripted({{0, {gotoFrame(3), play()}}, {3, {getUrl("three", "")}}}));
  EXPECT_EQ(player.currentFrame(), 3);
  EXPECT_EQ(urls, std::vector<std::string>{"three"});
}

TEST(Player, HandsGetUrlAndStopSoundsToCallbacksAndSkipsWhatWaitForFrameSkips) {
  std::vector<std::pair<std::string, std::string>> calls;
  int stops = 0;
  Player player;
  player.onGetUrl = [&](const std::string& url, const std::string& target) { calls.emplace_back(url, target); };
  player.onStopSounds = [&] { ++stops; };
  // Frame 99 lies past the six frames, so the first waitForFrame skips the one action after it.
  // Frame 5 exists, so nothing after the second wait is skipped, and the getUrl after setTarget
  // still arrives with the target it was written with.
  player.load(scripted({{0,
                         {test::act::waitForFrame(99, 1), getUrl("skipped", ""), getUrl("after", "_blank"),
                          test::act::waitForFrame(5, 1), test::act::setTarget("clip"), getUrl("loaded", ""),
                          SwfActionStopSounds{}}}}));
  const std::vector<std::pair<std::string, std::string>> expected = {{"after", "_blank"}, {"loaded", ""}};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(stops, 1);
}

TEST(Player, FramesThatJumpToEachOtherDoNotHangIt) {
  Player player;
  player.load(scripted({{1, {gotoFrame(2), play()}}, {2, {gotoFrame(1), play()}}}));
  // Frames 1 and 2 jump to each other, yet one tick must still return, landing on one of them.
  player.tick();
  EXPECT_TRUE(player.currentFrame() == 1 || player.currentFrame() == 2);
}

TEST(Player, ButtonsFollowThePointerRunTheirConditionsAndSoundTheirClick) {
  test::MovieWriter writer(100, 100);
  const auto up = writer.rectangle(40, 40, SwfColour(255, 0, 0));
  const auto over = writer.rectangle(40, 40, SwfColour(0, 255, 0));
  const auto down = writer.rectangle(40, 40, SwfColour(0, 0, 255));
  const auto button = writer.button({{ButtonRecord::Up | ButtonRecord::HitTest, up, 1, {}},
                                     {ButtonRecord::Over, over, 2, {}},
                                     {ButtonRecord::Down, down, 3, {}}},
                                    {{SwfButtonTransition::OverDownToOverUp, {getUrl("http://example.org/", "_self"), gotoFrame(1)}}});
  const auto click = writer.sound({1000, 1200, 1400, 1500, 1400, 1200, 1000, 800, 600, 500});
  // The click is in the third of four sound slots, which is the one heard on press, as the checks
  // after pointerPress show.
  writer.buttonSounds(button, {0, 0, click, 0});
  // The up shape also serves as the hit area, 40 pixels square at (10, 10), so (30, 30) is over
  // the button and (80, 80) is not.
  writer.place(1, button, test::translation(10, 10));
  writer.actions({stop()});
  writer.showFrame();
  writer.showFrame();

  std::vector<std::string> urls;
  std::vector<DecodedSound> sounds;
  Player player;
  player.onGetUrl = [&](const std::string& url, const std::string&) { urls.push_back(url); };
  player.onSound = [&](const DecodedSound& sound) { sounds.push_back(sound); };
  player.load(writer.read());
  auto colourAt = [&](int x, int y) { return player.renderImage(1.0).pixelColor(x, y); };

  EXPECT_EQ(colourAt(30, 30), QColor(255, 0, 0));
  player.pointerMove(QPointF(30, 30));
  EXPECT_EQ(colourAt(30, 30), QColor(0, 255, 0));
  player.pointerPress();
  EXPECT_EQ(colourAt(30, 30), QColor(0, 0, 255));
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].sampleRate, 5512);
  ASSERT_EQ(sounds[0].samples.size(), 10u);
  EXPECT_EQ(sounds[0].samples[0], 1000);  // each packet starts with its sample as it is
  // Later samples are only expected near their written values.
  EXPECT_NEAR(sounds[0].samples[3], 1500, 200);
  EXPECT_TRUE(urls.empty());
  // Releasing over the button runs its condition: first getUrl, then the jump to frame 1, where
  // the button stays on the stage.
  player.pointerRelease();
  EXPECT_EQ(urls, std::vector<std::string>{"http://example.org/"});
  EXPECT_EQ(player.currentFrame(), 1);
  EXPECT_EQ(colourAt(30, 30), QColor(0, 255, 0));  // still under the pointer on the new frame

  // Pressed on the button and released outside it: no click.
  player.pointerPress();
  player.pointerMove(QPointF(80, 80));
  EXPECT_EQ(colourAt(30, 30), QColor(0, 255, 0));  // dragged out shows the over state
  player.pointerRelease();
  // Releasing away from the button returns it to the up state and runs none of its actions.
  EXPECT_EQ(colourAt(30, 30), QColor(255, 0, 0));
  EXPECT_EQ(urls.size(), 1u);
}

TEST(Player, KeepsTheOldMovieWhenANewFileCannotBeRead) {
  Player player;
  player.load(busyTimeline());
  // A failed load leaves the old twelve-frame movie in place and names the path in its error.
  EXPECT_FALSE(player.load("/nonexistent/movie.swf"));
  EXPECT_EQ(player.error(), "Cannot open /nonexistent/movie.swf.");
  EXPECT_EQ(player.frameCount(), 12);
}

}  // namespace
}  // namespace vimbel::player
