#pragma once
// One of the four saved text blocks of a button object.

#include <string>

namespace vimbel {

struct ButtonBlock {
  std::string text1;
  int setting1 = 0;
  float value = 0.0f;
  std::string text2;
  std::string text3;
  int setting2 = 0;
  int flag = 0;
};

}  // namespace vimbel
