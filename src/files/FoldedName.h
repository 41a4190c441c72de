#pragma once
// A name as a key for the loader's indexes: ASCII letters folded to lower
// case, so that two names are the same name (sameName) exactly when their
// keys are equal.

#include <string>
#include <string_view>

namespace vimbel {

inline std::string foldedName(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

}  // namespace vimbel
