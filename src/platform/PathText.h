#pragma once
// Paths as texts: joined with the platform separator, names, folders and
// extensions cut at the last separator or dot, trailing separators removed.

#include <string>

namespace vimbel {

inline constexpr char pathSeparator = '/';

// folder, a separator, name (an empty folder gives a path from the root).
std::string joinPath(const std::string& folder, const std::string& name);

// The path without its trailing separators; "/" stays "/".
std::string withoutTrailingSeparators(std::string path);

// The part after the last separator, and the part before it; the folder
// with its separator (empty when the path has none).
std::string fileNamePart(const std::string& path);
std::string folderPart(const std::string& path);
std::string folderWithSeparator(const std::string& path);

// The name without the text from its last ".".
std::string withoutExtension(const std::string& name);
// The text after the last "." of the path's name part; empty when it has none.
std::string extensionPart(const std::string& path);

}  // namespace vimbel
