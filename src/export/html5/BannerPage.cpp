/*
 * Builds index.html from fixed text, escaping the title as HTML text and the clickTag as a
 * JavaScript string; the canvas takes the banner's pixel size, and banner.js loads before
 * movie.js.
 */
#include "export/html5/BannerPage.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vimbel::exporting {
namespace {

std::string htmlText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      // Escapes the characters that matter in element text and in quoted attributes: A & B becomes
      // A &amp; B.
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
// the address holds: JSON's escapes, and angle brackets and ampersands escaped too.
std::string scriptString(const std::string& text) {
  QByteArray json = QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
  // mid drops the leading [ and trailing ] of the one-element array, leaving the quoted string; an
  // empty address gives "".
  json = json.mid(1, json.size() - 2);  // the string without the array's brackets
  json.replace("<", "\\u003c").replace(">", "\\u003e").replace("&", "\\u0026");
  return json.toStdString();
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
