#pragma once
// Undo and redo of one editor, on Qt's undo stack. Each step holds the
// editor's state before and after one change of the user's. A change is
// told at once but taken as a step only when it is committed (the GUI commits
// when the event that made it is over, tests commit themselves), so that the
// step holds the fields and records as the change left them; Undo, Redo and
// Save commit what is pending first. The movie counts as changed exactly when
// the history is away from the state last saved (or started).

#include <QUndoStack>
#include <functional>
#include <string>

#include "editors/Editor.h"
#include "editors/history/EditObserver.h"

namespace vimbel {

class EditHistory : public EditObserver {
 public:
  // scheduleCommit, when given, is called once for each change pending and
  // should call commit() soon, when the change is complete.
  explicit EditHistory(Editor& editor, std::function<void()> scheduleCommit = {});
  ~EditHistory() override;
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  void commit();
  void undo();
  void redo();
  // The stack, for the GUI's Undo and Redo actions to follow its state.
  QUndoStack& stack() { return stack_; }

  // EditObserver
  void changed(const std::string& mergeKey) override;
  void historyStarts() override;
  void saved() override;

 private:
  class Step;
  void show(const EditorSnapshot& state);

  Editor& editor_;
  std::function<void()> scheduleCommit_;
  QUndoStack stack_;
  EditorSnapshot current_;
  bool pending_ = false;
  std::string pendingKey_;
};

}  // namespace vimbel
