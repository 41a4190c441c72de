#pragma once
// What an editor tells its edit history: each change of the user's, the start
// of a fresh history (the window opening, New, Open, a built-in movie) and a
// save.

#include <string>

namespace vimbel {

class EditObserver {
 public:
  virtual ~EditObserver() = default;

  // The user changed something. Changes with the same non-empty merge key
  // that follow each other (typing in one box) are one step.
  virtual void changed(const std::string& mergeKey) = 0;
  // The movie as it is now starts a history of its own.
  virtual void historyStarts() = 0;
  // The movie was saved as it is now.
  virtual void saved() = 0;
};

}  // namespace vimbel
