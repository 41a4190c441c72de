#pragma once
// An action the movie runs at a time in its scene, chiefly the link of a hot
// movie (open a URL in a browser window).

#include <string>

#include "model/Record.h"

namespace vimbel {

class SceneRecord;

class ActionRecord : public Record {
 public:
  int actionFlag = 1;  // saved where the other kinds keep their active flag
  int& active() { return actionFlag; }
  int active() const { return actionFlag; }
  int andPlay = 1;
  float seconds = 0.0f;
  int actionSetting3 = 0;
  int actionKind = 0;  // 1..13; 6 opens a URL
  int state = 3;       // run-time
  float delay = 0.0f;  // seconds after the scene's transition
  float seconds2 = 0.0f;
  float time = 0.0f;  // run-time: absolute seconds
  std::string loadedName;  // the name as read from a file, before renaming; not saved
  std::string movieName;
  std::string sceneName;
  SceneRecord* scene = nullptr;  // cached; the model clears it when the scene goes
  std::string target;  // a scene name or a SetTarget target
  std::string targetWindow;
  std::string url;
  std::string actionText3;
  std::string actionText4;
};

}  // namespace vimbel
