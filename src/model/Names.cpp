/*
 * Compares and keys record names with one fold that lowers only ASCII letters, so comparison and
 * indexing always agree, and trims trailing blanks off new names.
 */
#include "model/Names.h"

namespace vimbel {

namespace {

// Only A to Z fold; bytes above 127 pass unchanged, read as unsigned so none compare as negative.
unsigned char foldAscii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  }
  return true;
}

std::string nameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(foldAscii(c));
  return key;
}

std::string withoutTrailingBlanks(std::string name) {
  const auto end = name.find_last_not_of(" \t");
  // An empty or all-blank name finds no other character and becomes empty.
  name.erase(end == std::string::npos ? 0 : end + 1);
  return name;
}

}  // namespace vimbel
