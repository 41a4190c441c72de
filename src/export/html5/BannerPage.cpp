#include "export/html5/BannerPage.h"

#include <cstdio>

namespace vimbel::exporting {
namespace {

std::string htmlText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A JavaScript string literal that stays inside its script element whatever
// the address holds: quotes, backslashes, line ends and angle brackets escaped.
std::string scriptString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string bannerPage(const BannerPageInfo& info) {
  const std::string width = std::to_string(info.width);
  const std::string height = std::to_string(info.height);
  return "<!DOCTYPE html>\n"
         "<html>\n"
         "<head>\n"
         "<meta charset=\"utf-8\">\n"
         "<meta name=\"ad.size\" content=\"width=" + width + ",height=" + height + "\">\n"
         "<title>" + htmlText(info.title) + "</title>\n"
         "<script>var clickTag = " + scriptString(info.clickTag) + ";</script>\n"
         "<style>html,body{margin:0;padding:0;overflow:hidden}canvas{display:block}</style>\n"
         "</head>\n"
         "<body>\n"
         "<canvas id=\"banner\" width=\"" + width + "\" height=\"" + height + "\"></canvas>\n"
         "<script src=\"banner.js\"></script>\n"
         "<script src=\"movie.js\"></script>\n"
         "</body>\n"
         "</html>\n";
}

}  // namespace vimbel::exporting
