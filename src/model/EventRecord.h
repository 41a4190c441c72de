#pragma once
// The trigger that starts one effect at a time offset within its scene.

#include <string>

#include "model/Record.h"

namespace vimbel {

class SceneRecord;

class EventRecord : public Record {
 public:
  int eventSetting1 = 1;
  float startTime = 0.0f;     // seconds after the scene's transition
  int trigger = 2;            // only 2 (timed) starts effects
  int state = 3;              // run-time: 3 idle, 2 fired
  int eventFlag = 1;
  std::string loadedName;  // the name as read from a file, before renaming; not saved
  std::string effectName;
  std::string movieName;
  std::string sceneName;
  SceneRecord* scene = nullptr;  // cached; the model clears it when the scene goes
};

}  // namespace vimbel
