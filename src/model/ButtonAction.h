#pragma once
// One of the four actions a button object runs on a mouse condition.

#include <string>

namespace vimbel {

struct ButtonAction {
  int kind = 0;  // 0 off, else 1..13 with the codes of ActionRecord::actionKind
  float value1 = 0.0f;  // time value, seconds
  int setting1 = 0;
  int setting2 = 0;
  float value2 = 0.0f;
  std::string url;
  std::string targetWindow;
};

}  // namespace vimbel
