/*
 * Records the user's changes as undo steps on a QUndoStack, each step holding the editor's
 * snapshot before and after one change. changed() only marks a change pending and asks for a
 * commit. commit() takes the after snapshot and pushes a Step whose before is current_, the last
 * state committed, shown or started. Undo and redo run through the stack, which calls Step, which
 * calls show() to restore the editor and move current_. After every commit, undo, redo and save,
 * movieModified is set from whether the stack is at its clean index.
 */
#include "editors/history/EditHistory.h"

#include "model/Model.h"

namespace vimbel {

// One change: the states before and after it. Pushing a step does not run
// it, since the change is already made.
class EditHistory::Step : public QUndoCommand {
 public:
  Step(EditHistory& history, EditorSnapshot before, EditorSnapshot after, std::string mergeKey)
      : history_(history), before_(std::move(before)), after_(std::move(after)), mergeKey_(std::move(mergeKey)) {}

  // QUndoStack only offers a merge between commands of the same id other than -1, so a step with
  // an empty key never merges.
  int id() const override { return mergeKey_.empty() ? -1 : 1; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const Step*>(other);
    if (next->mergeKey_ != mergeKey_) return false;
    // The merged step keeps its own earlier before and takes the later after, so several
    // keystrokes in one box undo at once.
    after_ = next->after_;
    return true;
  }
  void undo() override { history_.show(before_); }
  // QUndoStack::push calls redo at once; pushed_ skips that first call because the editor already
  // shows the after state.
  void redo() override {
    if (pushed_) history_.show(after_);
    pushed_ = true;
  }

 private:
  EditHistory& history_;
  EditorSnapshot before_;
  EditorSnapshot after_;
  std::string mergeKey_;
  bool pushed_ = false;
};

EditHistory::EditHistory(Editor& editor, std::function<void()> scheduleCommit)
    : editor_(editor), scheduleCommit_(std::move(scheduleCommit)), current_(editor.snapshot()) {
  editor_.setEditObserver(this);
}

EditHistory::~EditHistory() { editor_.setEditObserver(nullptr); }

void EditHistory::changed(const std::string& mergeKey) {
  // A second change before the commit folds into the same pending step and schedules no second
  // commit.
  if (pending_) {
    // Two kinds of change in one event are one step that merges with nothing.
    if (pendingKey_ != mergeKey) pendingKey_.clear();
    return;
  }
  pending_ = true;
  pendingKey_ = mergeKey;
  if (scheduleCommit_) scheduleCommit_();
}

void EditHistory::commit() {
  if (!pending_) return;
  pending_ = false;
  EditorSnapshot after = editor_.snapshot();
  stack_.push(new Step(*this, current_, after, pendingKey_));
  current_ = std::move(after);
  editor_.model().movieModified = !stack_.isClean();
}

void EditHistory::undo() {
  commit();
  stack_.undo();
  editor_.model().movieModified = !stack_.isClean();
}

void EditHistory::redo() {
  commit();
  stack_.redo();
  editor_.model().movieModified = !stack_.isClean();
}

void EditHistory::show(const EditorSnapshot& state) {
  editor_.restore(state);
  // current_ follows every restore, so the next committed step's before is the state now shown.
  current_ = state;
}

void EditHistory::historyStarts() {
  // A pending change is dropped rather than committed; clearing the stack also makes it clean, so
  // the new start counts as unchanged.
  pending_ = false;
  stack_.clear();
  current_ = editor_.snapshot();
}

void EditHistory::saved() {
  commit();
  stack_.setClean();
  editor_.model().movieModified = false;
}

}  // namespace vimbel
