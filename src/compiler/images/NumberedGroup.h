#pragma once
// Numbered groups of image files (wave3, wave4, wave7 ... wave14): the files of
// one folder whose names share the root of the last file and whose numbers lie
// between the numbers of the first and the last file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vimbel {

// The text between a path's last separator and its last ".".
std::string pathNamePart(const std::string& path);
// The decimal value of all the digits of a name, in order ("a1b2" gives 12, no
// digit 0). Very long digit runs stop growing instead of overflowing.
std::int64_t nameNumber(std::string_view name);
// The text before the first digit.
std::string nameRoot(std::string_view name);

struct NumberedGroup {
  std::vector<std::string> files;  // in number order; a repeated number takes no slot
  int keptCount = 0;               // files kept by the scan, repeats included
};

// Keeps at most 600 files. `entries` are the file names of the folder in the
// order the platform lists them; the result depends on that order only for ties.
NumberedGroup orderNumberedGroup(const std::string& firstFile, const std::string& lastFile,
                                 const std::vector<std::string>& entries);

// The same over the files the folder of `lastFile` holds now.
NumberedGroup scanNumberedGroup(const std::string& firstFile, const std::string& lastFile);

}  // namespace vimbel
