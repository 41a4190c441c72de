/*
 * Finds the files of a numbered group. Each name is reduced to its root and to the number formed
 * by all its digits. Names that share the last file's root and lie between the first and last
 * numbers are kept, then put in ascending number order. scanNumberedGroup lists the folder of the
 * last file, and orderNumberedGroup does the choosing and ordering on any list of names.
 */
#include "compiler/images/NumberedGroup.h"

#include <filesystem>
#include <system_error>

#include "model/Names.h"
#include "platform/PathText.h"

namespace vimbel {

namespace {

constexpr std::size_t maxImages = 600;
constexpr std::int64_t numberLimit = 1000000;
constexpr std::int64_t numberCeiling = std::int64_t{1} << 50;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Candidate {
  std::string path;
  std::int64_t number = 0;
};

}  // namespace

std::string pathNamePart(const std::string& path) { return withoutExtension(fileNamePart(path)); }

std::int64_t nameNumber(std::string_view name) {
  std::int64_t number = 0;
  for (char c : name) {
    // The ceiling check keeps number * 10 + 9 within 64 bits; once the ceiling is reached, further
    // digits are dropped.
    if (isDigit(c) && number < numberCeiling) number = number * 10 + (c - '0');
  }
  return number;
}

std::string nameRoot(std::string_view name) {
  std::size_t end = 0;
  while (end < name.size() && !isDigit(name[end])) ++end;
  return std::string(name.substr(0, end));
}

NumberedGroup orderNumberedGroup(const std::string& firstFile, const std::string& lastFile,
                                 const std::vector<std::string>& entries) {
  const std::int64_t first = nameNumber(pathNamePart(firstFile));
  const std::int64_t last = nameNumber(pathNamePart(lastFile));
  const std::string root = nameRoot(pathNamePart(lastFile));
  const std::string folder = folderWithSeparator(lastFile);

  std::vector<Candidate> candidates;
  for (const std::string& entry : entries) {
    if (candidates.size() >= maxImages) break;
    const std::string name = pathNamePart(entry);
    const std::int64_t number = nameNumber(name);
    // Example: a first file "wave3" and a last file "wave14" give 3, 14 and the root "wave".
    // "wave7.gif" (7) is kept, while "wave2.gif" and "surf7.gif" are not.
    if (sameName(nameRoot(name), root) && number >= first && number <= last) {
      candidates.push_back({folder + entry, number});
    }
  }

  NumberedGroup group;
  group.keptCount = static_cast<int>(candidates.size());
  std::int64_t previous = -1;
  // Each round takes the smallest number above the previous one. A repeated number is therefore
  // taken once, with the earliest entry winning, and numbers of a million or more count in
  // keptCount but are never placed.
  for (std::size_t slot = 0; slot < candidates.size(); ++slot) {
    const Candidate* next = nullptr;
    for (const Candidate& candidate : candidates) {
      if (candidate.number > previous && candidate.number < numberLimit &&
          (!next || candidate.number < next->number)) {
        next = &candidate;
      }
    }
    if (!next) break;
    group.files.push_back(next->path);
    previous = next->number;
  }
  return group;
}

NumberedGroup scanNumberedGroup(const std::string& firstFile, const std::string& lastFile) {
  const std::string folder = folderWithSeparator(lastFile);
  std::vector<std::string> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
       !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) entries.push_back(it->path().filename().string());
  }
  return orderNumberedGroup(firstFile, lastFile, entries);
}

}  // namespace vimbel
