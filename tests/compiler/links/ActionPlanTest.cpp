/*
 * Checks planActions, which turns one action's values into a list of player actions at 10 frames
 * per second, looking scene names up through a callback that knows only "Scene 2", at frame 30.
 * act() and v() build expected actions and inputs with defaulted fields. Each table row is
 * compared whole through PlannedAction's equality.
 */
#include "compiler/links/ActionPlan.h"

#include <gtest/gtest.h>

namespace vimbel {
namespace {

using Code = PlannedAction::Code;

PlannedAction act(Code code, int frame = 0) { return {code, frame, 0, {}, {}}; }

ActionValues v(int kind, std::string target = {}, std::string url = {}, std::string window = {},
               float seconds = 0.0f, float seconds2 = 0.0f, bool andPlay = true) {
  return {kind, std::move(target), std::move(url), std::move(window), seconds, seconds2, andPlay};
}

std::vector<PlannedAction> plan(const ActionValues& values) {
  // The movie runs at 10 frames per second, so seconds become frames.
  return planActions(values, 10, [](const std::string& name) -> std::optional<int> {
    if (name == "Scene 2") return 30;
    return std::nullopt;
  });
}

TEST(ActionPlan, EachKindGivesItsActions) {
  struct Case {
    ActionValues values;
    std::vector<PlannedAction> expected;
  };
  // Worked values: kind 5 at 1.25 s goes to frame 12. Kind 7 to "Scene 2" at 0.5 s goes to 30 + 5
  // = 35. Kind 11 with 2.0 s and 0.5 s waits for frame 20, then goes to frame 5. Kind 12 at 0.3 s
  // steps back three frames. An unknown scene, kind 3 without a target, and kind 0 plan nothing.
  const std::vector<Case> cases = {
      {v(1), {act(Code::Play)}},
      {v(2), {act(Code::Stop)}},
      {v(3), {}},
      {v(4), {act(Code::StopSounds)}},
      {v(5, "", "", "", 1.25f, 0, true), {act(Code::GotoFrame, 12), act(Code::Play)}},
      {v(5, "", "", "", 1.25f, 0, false), {act(Code::GotoFrame, 12)}},
      {v(6, "", "", "_self"), {{Code::GetUrl, 0, 0, "", "_self"}}},
      {v(8, "", "http://a/", "_top"), {{Code::GetUrl, 0, 0, "http://a/", "_top"}}},
      {v(7, "Scene 2", "", "", 0.5f, 0, true), {act(Code::GotoFrame, 35), act(Code::Play)}},
      {v(7, "Nowhere", "", "", 0.5f, 0, true), {}},
      {v(9), {act(Code::NextFrame)}},
      {v(10), {act(Code::PreviousFrame)}},
      {v(11, "", "", "", 2.0f, 0.5f),
       {{Code::WaitForFrame, 20, 2, {}, {}}, act(Code::GotoFrame, 5), act(Code::Play)}},
      {v(12, "", "", "", 0.3f, 0, true),
       {act(Code::PreviousFrame), act(Code::PreviousFrame), act(Code::PreviousFrame), act(Code::Play)}},
      {v(13, "", "", "", 0.0f, 0, false), {act(Code::NextFrame)}},
      {v(0), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values.kind);
    EXPECT_EQ(plan(c.values), c.expected);
  }
}

TEST(ActionPlan, ATargetWrapsTheActions) {
  // A target sets it, then goes to frame 1, then resets with an empty SetTarget. Without a target,
  // kind 3 plans nothing.
  EXPECT_EQ(plan(v(3, "clip")),
            (std::vector<PlannedAction>{{Code::SetTarget, 0, 0, "clip", {}}, act(Code::GotoFrame, 1),
                                        {Code::SetTarget, 0, 0, "", {}}}));
  EXPECT_EQ(plan(v(4, "clip"))[1], act(Code::GotoFrame, 2));
  // 100 s of stepping yields exactly 255 entries.
  EXPECT_EQ(plan(v(13, "", "", "", 100.0f, 0, false)).size(), 255u);
}

}  // namespace
}  // namespace vimbel
