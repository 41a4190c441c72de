#pragma once
// The Text editor's help: the text object's, and one per tab.

#include <string>

#include "editors/text/TextDialogFields.h"

namespace vimbel {

struct HelpContent {
  std::string caption;
  std::string text;
  bool operator==(const HelpContent&) const = default;
};

// The help of the text object (the help button beside the text box).
HelpContent textObjectHelp();
// The help of a tab (the help button below the tabs).
HelpContent textTabHelp(TextTab tab);

}  // namespace vimbel
