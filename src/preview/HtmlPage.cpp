/*
 * Builds the HTML page that embeds an SWF file. pageValues turns the publish settings into
 * attribute strings once. htmlPageText writes those same strings into both the OBJECT parameters
 * and the EMBED attributes, so the two elements agree. writeHtmlPage can pass the page through
 * pageWithWebPlayer before writing it.
 */
#include "preview/HtmlPage.h"

#include "preview/TextFile.h"
#include "preview/WebPlayer.h"

namespace vimbel {

namespace {

// Where browsers without the player fetch it: the codebase of the ActiveX
// control and the plug-in page of the EMBED element.
const char* const playerCabAddress =
    "http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=5,0,0,0";
const char* const playerPluginPage =
    "http://www.macromedia.com/shockwave/download/index.cgi?P1_Prod_Version=ShockwaveFlash";

// Codes 0 to 7 map to l, r, t, b, tl, tr, bl and br (4 gives "tl"). Any other value gives an empty
// salign.
std::string alignmentCode(int align) {
  static const char* const codes[] = {"l", "r", "t", "b", "tl", "tr", "bl", "br"};
  return align >= 0 && align < 8 ? codes[align] : "";
}

std::string truth(bool value) { return value ? "true" : "false"; }

// The attribute values shared by the OBJECT and EMBED elements.
struct PageValues {
  std::string width, height, hspace, vspace, align, background, loop, menu, play, scale;
};

PageValues pageValues(const PublishSettings& s) {
  // Size modes 3 and 4 give percentages: width 100 becomes "100%". Mode 3 alone also picks showall
  // scaling; every other mode gets exactfit.
  const bool percent = s.htmlSizeMode == 3 || s.htmlSizeMode == 4;
  const std::string unit = percent ? "%" : "";
  // play is true unless htmlPausedAtStart equals exactly 1; loop and menu are true only when their
  // setting is exactly 1.
  return {std::to_string(s.htmlWidth) + unit,
          std::to_string(s.htmlHeight) + unit,
          std::to_string(s.htmlHSpace),
          std::to_string(s.htmlVSpace),
          alignmentCode(s.htmlAlign),
          s.htmlBackgroundHex,
          truth(s.htmlLoop == 1),
          truth(s.htmlMenu == 1),
          truth(s.htmlPausedAtStart != 1),
          s.htmlSizeMode == 3 ? "showall" : "exactfit"};
}

}  // namespace

// swfReference is inserted verbatim in two places, the movie parameter and the EMBED src. The page
// adds "#" before the background value, so htmlBackgroundHex is used without one.
std::string htmlPageText(const PublishSettings& settings, const std::string& swfReference) {
  const PageValues v = pageValues(settings);
  std::string page = "<HTML>\n<HEAD>\n<TITLE> Tavro Movie </TITLE>\n</HEAD>\n<BODY>";
  page += "<OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\"\n";
  page += "codebase=\"" + std::string(playerCabAddress) + "\"\n";
  page += "id=tavromovie WIDTH=" + v.width + " HEIGHT=" + v.height + " hspace=" + v.hspace +
          " vspace=" + v.vspace + " salign=" + v.align + ">\n";
  page += "<PARAM NAME=movie VALUE=\"" + swfReference + "\">\n";
  page += "<PARAM NAME=bgcolor VALUE=\"#" + v.background + "\">\n";
  page += "<PARAM NAME=quality VALUE=high>\n";
  page += "<PARAM NAME=loop VALUE=" + v.loop + ">\n";
  page += "<PARAM NAME=menu VALUE=" + v.menu + ">\n";
  page += "<PARAM NAME=play VALUE=" + v.play + ">\n";
  page += "<PARAM NAME=scale VALUE=" + v.scale + ">\n";
  page += "<EMBED src=\"" + swfReference + "\"";
  page += "\npluginspage=\"" + std::string(playerPluginPage) + "\"\n";
  page += "type=\"application/x-shockwave-flash\"\n";
  page += " swLiveConnect=true width=" + v.width + " height=" + v.height + " hspace=" + v.hspace +
          " vspace=" + v.vspace + " salign=" + v.align;
  page += " bgcolor=\"#" + v.background + "\" quality=high loop=" + v.loop + " menu=" + v.menu +
          " play=" + v.play + " scale=" + v.scale + ">";
  page += "</EMBED>\n</OBJECT>\n</BODY>\n</HTML>";
  return page;
}

bool writeHtmlPage(const PublishSettings& settings, const std::string& swfReference,
                   const std::string& path, bool withWebPlayer) {
  const std::string page = htmlPageText(settings, swfReference);
  // The web-player step works on the finished page text. Only the write result is reported.
  return writeTextFile(path, withWebPlayer ? pageWithWebPlayer(page) : page);
}

}  // namespace vimbel
