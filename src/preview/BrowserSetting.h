#pragma once
// The browser line of the settings file, rewritten when the user picks a browser.

#include <string>

namespace vimbel {

enum BrowserChoice { netscapeBrowser = 0, internetExplorerBrowser = 1 };

// text with every browser line of the other browser turned into the chosen one.
std::string withBrowserChoice(const std::string& text, int browserChoice);

// Rewrites the settings file at iniPath for the chosen browser; a missing file
// stays missing.
void rewriteBrowserChoice(const std::string& iniPath, int browserChoice);

}  // namespace vimbel
