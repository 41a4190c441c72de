/*
 * Splits and joins path texts at the last '/' or '.', without touching the file system.
 */
#include "platform/PathText.h"

namespace vimbel {

std::string joinPath(const std::string& folder, const std::string& name) {
  // An empty folder gives "/name"; a folder already ending in '/' gets a second one.
  return folder + pathSeparator + name;
}

std::string withoutTrailingSeparators(std::string path) {
  // The root folder keeps its one separator: it is a folder, not an empty text.
  while (path.size() > 1 && path.back() == pathSeparator) path.pop_back();
  return path;
}

std::string fileNamePart(const std::string& path) {
  const std::size_t separator = path.rfind(pathSeparator);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string folderPart(const std::string& path) {
  const std::size_t separator = path.rfind(pathSeparator);
  // "/x" gives the empty folder here, while folderWithSeparator gives "/".
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

std::string folderWithSeparator(const std::string& path) {
  const std::size_t separator = path.rfind(pathSeparator);
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

std::string extensionPart(const std::string& path) {
  // The dot is sought in the name part only: "a.d/file" has no extension, "a.tar.gz" has "gz".
  const std::string name = fileNamePart(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string withoutExtension(const std::string& name) {
  // Searches the whole text, so it expects a bare name; "a.tar.gz" becomes "a.tar".
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace vimbel
