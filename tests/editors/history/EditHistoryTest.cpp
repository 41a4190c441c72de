/*
 * Tests EditHistory over the text, Banner and animation editors. Each Session::change makes an
 * edit and then commits it, which becomes one undo step. Undoing every step must bring back the
 * starting fields and clear the modified flag. Redoing them all must produce a preview SWF byte
 * for byte equal to the edited one. Other tests cover merge keys, the saved state, a change that
 * was never committed, New and Open, and dialogs that write nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "editors/EditorSession.h"
#include "editors/animation/AnimationEditor.h"
#include "editors/banner/BannerEditor.h"
#include "editors/history/EditHistory.h"
#include "editors/text/TextEditor.h"

namespace vimbel {
namespace {

namespace fs = std::filesystem;

// Image files that the animation test feeds to the open-file dialog.
const fs::path clipArt = fs::path(VIMBEL_SOURCE_DIR) / "data" / "Resources" / "Clip Art";

// An editor of one kind with its history, as the window has them; change()
// is one change of the user's: the edit, then the end of its event.
template <class EditorType>
struct Session : test::EditorSession<EditorType> {
  using Base = test::EditorSession<EditorType>;
  using Base::desktop;
  using Base::editor;

  // commit comes after the edit, as at the end of the window's event; only then does the change
  // become a step.
  void change(const std::function<void()>& edit) {
    edit();
    history.commit();
  }
  // Undoes until the stack has nothing left, so it also works on an empty history.
  void undoAll() {
    while (history.stack().canUndo()) history.undo();
  }
  void redoAll() {
    while (history.stack().canRedo()) history.redo();
  }
  // Returns the bytes of the last previewed movie, or an empty string if no preview was recorded.
  std::string previewedSwf() {
    editor.preview();
    return desktop.previews.empty() ? std::string() : test::readFileBytes(desktop.previews.back().moviePath);
  }

  // Bases are built before members, so editor already exists when history is built from it.
  EditHistory history{editor};
};

// Edits in each editor of every kind that counts: typing in a box, a size
// box, a choice that writes records at once and a path editor's OK.
template <class EditorType>
void expectUndoneToTheStartAndRedone(Session<EditorType>& s,
                                     const std::vector<std::function<void()>>& edits) {
  // Copied before any edit so the undone fields can be compared with it.
  const auto start = s.editor.fields;
  for (const auto& edit : edits) s.change(edit);
  EXPECT_TRUE(s.model.movieModified);
  // The edits carry different merge keys, so each becomes its own step.
  EXPECT_EQ(s.history.stack().count(), static_cast<int>(edits.size()));
  // These bytes are the reference that redo must reproduce exactly.
  const std::string edited = s.previewedSwf();
  ASSERT_FALSE(edited.empty());

  s.undoAll();
  EXPECT_TRUE(s.editor.fields == start);
  EXPECT_FALSE(s.model.movieModified);
  // Shows that undo pushed the restored fields back to the window.
  EXPECT_GT(s.desktop.fieldShows, 0);

  s.redoAll();
  EXPECT_TRUE(s.model.movieModified);
  EXPECT_EQ(s.previewedSwf(), edited);
  EXPECT_TRUE(s.ui.texts("error").empty());
}

template <class EditorType>
void movePath(Session<EditorType>& s, PathEditor path) {
  // recordWrites captures the path editor's model writes so that they become part of the step.
  s.editor.recordWrites([&] {
    // Halves the end point's x and puts its y at 11, a change that the preview movie shows.
    path.points[pathEnd] = {path.points[pathEnd].x / 2, 11};
    path.ok(s.model);
  });
}

TEST(EditHistoryTest, TextEditsUndoneToTheStartAndRedoneGiveTheSameMovie) {
  Session<TextEditor> s;
  const std::string start = s.previewedSwf();
  expectUndoneToTheStartAndRedone(s, {
      [&] { s.editor.fields.text = "Undone"; s.editor.markModified("typing"); },
      [&] { s.editor.fields.width = 400; s.editor.leaveSizeBox(); },
      [&] { s.editor.fields.pathType = PathKind::straight; s.editor.markModified(); },
      [&] { movePath(s, s.editor.pathEditor()); },
  });
  // After the redo inside the helper, undoing all steps again must give the very first movie.
  s.undoAll();
  EXPECT_EQ(s.previewedSwf(), start);
}

TEST(EditHistoryTest, BannerEditsUndoneToTheStartAndRedoneGiveTheSameMovie) {
  Session<BannerEditor> s;
  const std::string start = s.previewedSwf();
  expectUndoneToTheStartAndRedone(s, {
      [&] { s.editor.fields.screen(1).text = "Sale"; s.editor.markModified("typing"); },
      [&] { s.editor.fields.width = 728; s.editor.fields.height = 90; s.editor.leaveSizeBox(); },
      [&] { s.editor.chooseTextEffect(1, 3); },
      [&] { movePath(s, s.editor.pathEditor(1)); },
  });
  s.undoAll();
  EXPECT_EQ(s.previewedSwf(), start);
}

TEST(EditHistoryTest, AnimationEditsUndoneToTheStartAndRedoneGiveTheSameMovie) {
  Session<AnimationEditor> s;
  expectUndoneToTheStartAndRedone(s, {
      [&] { s.ui.openResults.push_back((clipArt / "star.zua").string()); s.editor.chooseImageForBox(0); },
      [&] { s.ui.openResults.push_back((clipArt / "heart.zua").string()); s.editor.chooseImageForBox(1); },
      [&] { s.editor.fields.width = 200; s.editor.leaveSizeBox(); },
      [&] { s.editor.leaveFrameRateBox(15); },
      [&] { movePath(s, s.editor.pathEditor()); },
  });
}

TEST(EditHistoryTest, ChangesWithOneMergeKeyInARowAreOneStep) {
  struct Case {
    std::vector<std::string> keys;
    int steps;
  };
  // Four equal keys merge into 1 step, while alternating keys make 3 steps. Empty keys never
  // merge, and a keyed change followed by an unkeyed one makes 2 steps.
  for (const Case& c : std::vector<Case>{{{"typing a", "typing a", "typing a", "typing a"}, 1},
                                         {{"typing a", "typing b", "typing a"}, 3},
                                         {{"", ""}, 2},
                                         {{"typing a", ""}, 2}}) {
    Session<TextEditor> s;
    std::string typed;
    for (const std::string& key : c.keys) {
      s.change([&] {
        typed += 'w';
        s.editor.fields.text = typed;
        s.editor.markModified(key);
      });
    }
    EXPECT_EQ(s.history.stack().count(), c.steps);
    s.history.undo();
    // Undoing the single merged step goes back to the default text; otherwise only the last 'w' is
    // removed.
    EXPECT_EQ(s.editor.fields.text, c.steps == 1 ? "Enter text here" : typed.substr(0, typed.size() - 1));
  }
}

TEST(EditHistoryTest, TheChangedFlagFollowsTheSavedState) {
  Session<TextEditor> s;
  s.change([&] { s.editor.fields.text = "one"; s.editor.markModified("typing"); });
  // The queued path answers the Save As dialog.
  s.ui.saveResults.push_back(s.install.path().string() + "/saved.tv3");
  ASSERT_TRUE(s.editor.saveMovieAs());
  EXPECT_FALSE(s.model.movieModified);

  // Typing on after the save is a step of its own.
  s.change([&] { s.editor.fields.text = "one two"; s.editor.markModified("typing"); });
  EXPECT_TRUE(s.model.movieModified);
  // Undoing back to the saved text clears the flag, and moving past it in either direction sets
  // the flag again.
  s.history.undo();
  EXPECT_EQ(s.editor.fields.text, "one");
  EXPECT_FALSE(s.model.movieModified);
  s.history.undo();
  EXPECT_TRUE(s.model.movieModified);
  s.history.redo();
  EXPECT_FALSE(s.model.movieModified);
  s.history.redo();
  EXPECT_TRUE(s.model.movieModified);

  // A change made after undoing past the save can never lead back to it.
  s.history.undo();
  s.history.undo();
  s.change([&] { s.editor.fields.text = "other"; s.editor.markModified(); });
  s.history.undo();
  EXPECT_TRUE(s.model.movieModified);
}

TEST(EditHistoryTest, UndoTakesAPendingChangeFirst) {
  Session<TextEditor> s;
  // Not committed: the first undo takes back this pending change.
  s.editor.fields.text = "not yet a step";
  s.editor.markModified();
  s.history.undo();
  EXPECT_EQ(s.editor.fields.text, "Enter text here");
  EXPECT_FALSE(s.model.movieModified);
}

TEST(EditHistoryTest, NewAndOpenStartAFreshHistory) {
  Session<TextEditor> s;
  s.change([&] { s.editor.fields.text = "kept"; s.editor.markModified(); });
  s.ui.saveResults.push_back(s.install.path().string() + "/kept.tv3");
  ASSERT_TRUE(s.editor.saveMovie());
  s.change([&] { s.editor.fields.text = "dropped"; s.editor.markModified(); });

  // Answers No to the prompt about discarding unsaved changes.
  s.ui.answers.push_back(Answer::No);
  s.editor.newMovie();
  EXPECT_FALSE(s.history.stack().canUndo());
  EXPECT_FALSE(s.history.stack().canRedo());

  // Opening resets the history too, and the opened file counts as saved.
  ASSERT_TRUE(s.editor.openMovieFile(s.install.path().string() + "/kept.tv3"));
  EXPECT_EQ(s.editor.fields.text, "kept");
  EXPECT_FALSE(s.history.stack().canUndo());
  EXPECT_FALSE(s.model.movieModified);
}

TEST(EditHistoryTest, DialogsThatWriteNothingAreNoStep) {
  Session<TextEditor> s;
  // An empty dialog write followed by a commit leaves no step and no modified flag.
  s.editor.recordWrites([] {});
  s.history.commit();
  EXPECT_EQ(s.history.stack().count(), 0);
  EXPECT_FALSE(s.model.movieModified);
}

}  // namespace
}  // namespace vimbel
