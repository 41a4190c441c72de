/*
 * Turns text such as "1-5,9" into a sorted set of frame numbers, each between 1 and
 * maxFrameNumber. parseFrameList splits the text at commas, and addFrames reads each item as one
 * number or a range. A single bad item, an empty one included, refuses the whole list.
 */
#include "cli/FrameList.h"

#include <algorithm>
#include <charconv>

namespace vimbel::cli {

namespace {

std::optional<int> parseFrameNumber(const std::string& text) {
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Zero, a negative number, a value over maxFrameNumber and any trailing text are refused alike.
  if (status != std::errc() || end != text.data() + text.size() || value < 1 || value > maxFrameNumber) {
    return std::nullopt;
  }
  return value;
}

// "N" or "N-M" into frames.
bool addFrames(const std::string& item, std::set<int>& frames) {
  const std::size_t dash = item.find('-');
  const auto first = parseFrameNumber(item.substr(0, dash));
  // Without a dash the item is one frame: "7" gives first and last 7. "3-5-7" fails because "5-7"
  // has trailing text.
  const auto last = dash == std::string::npos ? first : parseFrameNumber(item.substr(dash + 1));
  // "-5" and "5-" fail on their empty side, and "9-3" fails as a backward range.
  if (!first || !last || *last < *first) return false;
  for (int frame = *first; frame <= *last; ++frame) frames.insert(frame);
  return true;
}

}  // namespace

std::optional<std::set<int>> parseFrameList(const std::string& text) {
  std::set<int> frames;
  std::size_t start = 0;
  // Using <= lets the text after the last comma be read, so "" and "1," yield an empty item and
  // are refused. For "1,5" the items are "1", then "5", and start becomes 4 past the end.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    if (!addFrames(text.substr(start, comma - start), frames)) return std::nullopt;
    start = comma + 1;
  }
  return frames;
}

}  // namespace vimbel::cli
