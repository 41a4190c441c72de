// A hot movie as the editors make it, read back with swf-parse: the button
// with its states and click sound, pressing it opens the address, and the
// frame actions land on their frames.

#include <gtest/gtest.h>

#include <sstream>

#include "support/MovieBuilder.h"
#include "compiler/links/DefaultLink.h"
#include "model/Kinds.h"
#include "support/ExternalTool.h"

namespace vimbel {
namespace {

// The lines of swf-parse's output that hold a tag of that name.
std::vector<std::string> tagLines(const std::string& json, const std::string& tag) {
  std::vector<std::string> lines;
  std::istringstream in(json);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"tag\":\"" + tag + "\"") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

class LinkMovieTest : public ::testing::Test {
 protected:
  LinkMovieTest() : movie(320, 240) {
    scene = movie.addScene("Scene 1", 2.0f);
    ObjectRecord* link = movie.addObject("Link", scene, ObjectKind::linkButton, 160, 120);
    link->objectWidth() = 320;
    link->objectHeight() = 240;
    for (int state = 1; state <= 3; ++state) {
      link->looks[state].kind = ObjectKind::rectangle;
      link->looks[state].lineCount = 100;
    }
    link->looks[1].faceColours.fillOpacity = 0;
    link->overEnabled() = 1;
    // The over state is a text label.
    link->looks[3].kind = ObjectKind::text;
    link->looks[3].text = "Go";
    link->looks[3].fontName = "Arial";
    link->looks[3].fontSize = 20;
    link->looks[3].labelColours = {255, 255, 0, 100, 0, 0, 0, 100, 0};
    for (std::size_t action : {0u, 1u}) {
      link->buttonActions[action].kind = 6;
      link->buttonActions[action].url = "http://www.example.org/page";
      link->buttonActions[action].targetWindow = defaultLinkWindow;
      link->actionEnabled[action] = 1;
    }
    // The editors bind the Link Action to the movie only: it runs as the
    // button's action, never as a frame action.
    addAction("Link Action", 6, 0.0f)->sceneName.clear();
    addAction("Play", 1, 0.0f);
    addAction("Stop", 2, 0.5f);
  }

  ActionRecord* addAction(const std::string& name, int kind, float delay) {
    ActionRecord* action = movie.model.createAction(name);
    action->movieName = "M";
    action->sceneName = scene->name;
    action->actionKind = kind;
    action->delay = delay;
    action->url = "http://www.example.org/page";
    action->targetWindow = defaultLinkWindow;
    return action;
  }

  test::MovieBuilder movie;
  SceneRecord* scene = nullptr;
};

TEST_F(LinkMovieTest, ButtonStatesSoundAndActionsReadBack) {
  const test::ToolResult parsed = test::swfParse(movie.compile("link"));
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;

  const auto buttons = tagLines(parsed.out, "DefineButton2");
  ASSERT_EQ(buttons.size(), 1u);
  const std::string& button = buttons[0];
  EXPECT_NE(button.find("\"states\":\"Up,Down,HitTest\""), std::string::npos) << button;
  EXPECT_NE(button.find("\"states\":\"Over\""), std::string::npos) << button;
  EXPECT_NE(button.find("{\"conditions\":[\"overUpToOverDown\"],\"actions\":"
                        "[\"GetUrl url=\\\"http://www.example.org/page\\\" target=\\\"_blank\\\"\"]}"),
            std::string::npos)
      << button;
  EXPECT_EQ(button.find("overDownToOverUp"), std::string::npos) << button;

  const auto sounds = tagLines(parsed.out, "DefineSound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NE(sounds[0].find("\"format\":1"), std::string::npos) << sounds[0];
  const auto buttonSounds = tagLines(parsed.out, "DefineButtonSound");
  ASSERT_EQ(buttonSounds.size(), 1u);
  EXPECT_NE(buttonSounds[0].find("idleToOverUp"), std::string::npos) << buttonSounds[0];

  // The scene's frame f is the movie's frame f + 1, after the frame of its
  // transition: delay 0 acts on frame 2, delay 0.5 s on frame 6.
  const auto actions = tagLines(parsed.out, "DoAction");
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_NE(actions[0].find("\"frame\":2,"), std::string::npos) << actions[0];
  EXPECT_NE(actions[0].find("[\"Play\"]"), std::string::npos) << actions[0];
  EXPECT_NE(actions[1].find("\"frame\":6,"), std::string::npos) << actions[1];
  EXPECT_NE(actions[1].find("[\"Stop\"]"), std::string::npos) << actions[1];
}

TEST_F(LinkMovieTest, WithoutTheClickSoundOrEnabledSlotsTheButtonStillWorks) {
  movie.settings.installDirectory = movie.dir.path();
  ObjectRecord* link = movie.model.findObject("Link");
  link->actionEnabled = {};
  const test::ToolResult parsed = test::swfParse(movie.compile("quiet"));
  ASSERT_EQ(parsed.exitCode, 0) << parsed.err;
  EXPECT_TRUE(tagLines(parsed.out, "DefineSound").empty());
  const auto buttons = tagLines(parsed.out, "DefineButton2");
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_NE(buttons[0].find("{\"conditions\":[\"overDownToOverUp\"],\"actions\":[]}"),
            std::string::npos)
      << buttons[0];
  EXPECT_TRUE(movie.ui.messages.empty());
}

}  // namespace
}  // namespace vimbel
