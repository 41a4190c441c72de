#pragma once
// Which depths of the display list hold a character after the tags added so
// far. Clearing a scene removes only what is there: a scene may have been
// cleared already, and an object that never showed has nothing to remove.

#include <vector>

#include "compiler/CompileContext.h"

namespace vimbel {

class DisplayDepths {
 public:
  explicit DisplayDepths(const SwfMovie& swf);
  bool occupied(int depth) const;
  // RemoveObject2 at the depth when something is there.
  void remove(CompileContext& context, int depth);

 private:
  std::vector<bool> occupied_;
};

}  // namespace vimbel
