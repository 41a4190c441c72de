/*
 * Builds InfoReport values: each add keeps a value as readable text and as JSON side by side, and
 * a list keeps nested reports. text() indents nested items and marks each item with "  - ", and
 * json() writes objects and arrays recursively.
 */
#include "cli/InfoReport.h"

#include <cstdio>

namespace vimbel::cli {

namespace {

// Texts of movie files are Windows-1252 bytes; bytes above 127 are given as
// the code points of the same number, which JSON can always carry.
std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Only the quote and the backslash need a backslash before them.
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string shortNumber(double number) {
  char text[32];
  // Six significant digits: 2.5 stays "2.5" and 1234567 becomes "1.23457e+06".
  std::snprintf(text, sizeof text, "%.6g", number);
  return text;
}

}  // namespace

void InfoReport::add(const std::string& name, const std::string& text) {
  entries_.push_back({name, text, jsonString(text), {}, false});
}

void InfoReport::add(const std::string& name, long long number) {
  entries_.push_back({name, std::to_string(number), std::to_string(number), {}, false});
}

void InfoReport::add(const std::string& name, double number) {
  entries_.push_back({name, shortNumber(number), shortNumber(number), {}, false});
}

void InfoReport::add(const std::string& name, bool flag) {
  entries_.push_back({name, flag ? "yes" : "no", flag ? "true" : "false", {}, false});
}

void InfoReport::add(const std::string& name, std::vector<InfoReport> items) {
  // A list prints its item count as its text value; its JSON is built from the items in json().
  entries_.push_back({name, std::to_string(items.size()), "", std::move(items), true});
}

void InfoReport::printText(std::string& out, const std::string& indent) const {
  for (const Entry& entry : entries_) {
    out += indent + entry.name + ": " + entry.text + "\n";
    for (const InfoReport& item : entry.items) {
      std::string lines;
      // Items are indented four spaces deeper than their list's name.
      item.printText(lines, indent + "    ");
      // The first line of each item turns its third space into a dash. At top level, "    name: x"
      // becomes "  - name: x", while the item's later lines keep the plain indent. Empty output is
      // left alone.
      if (lines.size() > indent.size() + 2) lines[indent.size() + 2] = '-';  // "  - " begins an item
      out += lines;
    }
  }
}

std::string InfoReport::text() const {
  std::string out;
  printText(out, "");
  return out;
}

std::string InfoReport::json() const {
  std::string out = "{";
  for (const Entry& entry : entries_) {
    // Only "{" has been written before the first entry, so a comma goes before every later one.
    if (out.size() > 1) out += ",";
    out += jsonString(entry.name) + ":";
    if (!entry.isList) {
      out += entry.json;
      continue;
    }
    out += "[";
    for (std::size_t i = 0; i < entry.items.size(); ++i) out += (i > 0 ? "," : "") + entry.items[i].json();
    out += "]";
  }
  return out + "}";
}

}  // namespace vimbel::cli
