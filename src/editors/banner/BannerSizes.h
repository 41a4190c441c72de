#pragma once
// The sizes ad networks commonly take, offered beside the Banner editor's
// Width and Height.

#include <array>
#include <string>

namespace vimbel {

struct BannerSize {
  int width;
  int height;
  const char* name;
};

inline constexpr std::array<BannerSize, 7> bannerSizes{{
    {468, 60, "Full banner"},
    {728, 90, "Leaderboard"},
    {300, 250, "Medium rectangle"},
    {160, 600, "Wide skyscraper"},
    {300, 600, "Half page"},
    {320, 50, "Mobile banner"},
    {970, 250, "Billboard"},
}};

// The entry of that size, or -1 for a size of the user's own.
int bannerSizeIndex(int width, int height);
// "728 × 90  Leaderboard"
std::string bannerSizeLabel(const BannerSize& size);

}  // namespace vimbel
