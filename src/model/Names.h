#pragma once
// The one rule for comparing record names, and the clean-up of a new name.

#include <string>
#include <string_view>

namespace vimbel {

// Case-insensitive comparison of record names: ASCII letters fold to lower
// case, every other byte (Windows-1252 texts) must be equal. Every lookup by
// name in the program goes through here so that all agree.
bool sameName(std::string_view a, std::string_view b);

// The key under which a name is indexed: two names match (sameName) exactly
// when their keys are equal.
std::string nameKey(std::string_view name);

// The name without its trailing blanks (spaces and tabs).
std::string withoutTrailingBlanks(std::string name);

}  // namespace vimbel
