#include "preview/BrowserSetting.h"

#include "preview/TextFile.h"

namespace vimbel {

namespace {

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

std::string withBrowserChoice(const std::string& text, int browserChoice) {
  const std::string netscape = "[BROWSER] Netscape";
  const std::string explorer = "[BROWSER] Internet Explorer";
  return browserChoice == netscapeBrowser ? replacedAll(text, explorer, netscape)
                                          : replacedAll(text, netscape, explorer);
}

void rewriteBrowserChoice(const std::string& iniPath, int browserChoice) {
  // A settings file that cannot be rewritten keeps its old browser line; the
  // choice still holds for this session.
  if (const auto text = readTextFile(iniPath)) (void)writeTextFile(iniPath, withBrowserChoice(*text, browserChoice));
}

}  // namespace vimbel
