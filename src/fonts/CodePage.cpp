#include "fonts/CodePage.h"

#include <iconv.h>

#include <map>
#include <memory>

namespace vimbel {
namespace {

struct IconvCloser {
  void operator()(iconv_t handle) const { iconv_close(handle); }
};
using IconvHandle = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvCloser>;

// Decodes one byte on its own; a byte that needs more input (a lead byte) or
// is invalid in the code page has no code point.
std::optional<char32_t> decodeByte(iconv_t handle, std::uint8_t byte) {
  iconv(handle, nullptr, nullptr, nullptr, nullptr);
  char in[1] = {static_cast<char>(byte)};
  wchar_t out[4] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1, outLeft = sizeof out;
  if (iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
  // Code pages with combining sequences (Vietnamese) hold a base letter back until flushed.
  if (iconv(handle, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
  if (outLeft == sizeof out) return std::nullopt;
  return static_cast<char32_t>(out[0]);
}

ByteMap buildByteMap(const std::optional<std::string>& codePage) {
  ByteMap map;
  if (!codePage) {
    for (int byte = 0; byte < 256; ++byte) map[byte] = static_cast<char32_t>(byte);
    return map;
  }
  // The C library's wide characters are UTF-32 code points.
  const iconv_t raw = iconv_open("WCHAR_T", codePage->c_str());
  if (raw == reinterpret_cast<iconv_t>(-1)) return buildByteMap(std::string("CP1252"));
  const IconvHandle handle(raw);
  for (int byte = 0; byte < 256; ++byte) map[byte] = decodeByte(handle.get(), static_cast<std::uint8_t>(byte));
  return map;
}

}  // namespace

std::optional<std::string> codePageName(std::uint8_t charSet) {
  switch (charSet) {
    case charset::symbol: return std::nullopt;
    case charset::mac: return "MACINTOSH";
    case charset::shiftJis: return "CP932";
    case charset::hangul: return "CP949";
    case charset::johab: return "CP1361";
    case charset::gb2312: return "CP936";
    case charset::chineseBig5: return "CP950";
    case charset::greek: return "CP1253";
    case charset::turkish: return "CP1254";
    case charset::vietnamese: return "CP1258";
    case charset::hebrew: return "CP1255";
    case charset::arabic: return "CP1256";
    case charset::baltic: return "CP1257";
    case charset::russian: return "CP1251";
    case charset::thai: return "CP874";
    case charset::eastEurope: return "CP1250";
    case charset::oem: return "CP437";
    default: return "CP1252";
  }
}

const ByteMap& byteMapFor(std::uint8_t charSet) {
  // The program is single-threaded; the tables are built once per code page.
  static std::map<std::optional<std::string>, ByteMap> tables;
  const auto codePage = codePageName(charSet);
  auto found = tables.find(codePage);
  if (found == tables.end()) found = tables.emplace(codePage, buildByteMap(codePage)).first;
  return found->second;
}

}  // namespace vimbel
