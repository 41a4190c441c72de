/*
 * Runs against the fonts installed on the machine through defaultFontService. Face lookup by
 * family, weight and slant, alias handling and the family list all assume the DejaVu and
 * Liberation families are present.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "fonts/FontService.h"

namespace vimbel {
namespace {

TEST(FontService, FindsInstalledFamiliesByNameWeightAndSlant) {
  const FontService& fonts = defaultFontService();
  // The name is matched regardless of case, and the result carries the family's own spelling.
  const auto regular = fonts.findFace("dejavu sans", false, false);
  ASSERT_TRUE(regular);
  EXPECT_EQ(regular->family, "DejaVu Sans");
  EXPECT_EQ(regular->file.filename(), "DejaVuSans.ttf");

  const auto boldItalic = fonts.findFace("DejaVu Sans", true, true);
  ASSERT_TRUE(boldItalic);
  EXPECT_EQ(boldItalic->file.filename(), "DejaVuSans-BoldOblique.ttf");
  // A real bold oblique file exists, so no emboldening is asked for.
  EXPECT_FALSE(boldItalic->synthesis.embolden);
}

TEST(FontService, AliasesCountButFallbacksDoNot) {
  const FontService& fonts = defaultFontService();
  const auto arial = fonts.findFace("Arial", false, false);
  ASSERT_TRUE(arial) << "Arial is served by a metric-compatible family";
  EXPECT_EQ(arial->family, "Liberation Sans");

  // An unknown or empty family gives no face rather than some fallback, and createFont fails the
  // same way.
  EXPECT_FALSE(fonts.findFace("No Such Font Family", false, false));
  EXPECT_FALSE(fonts.findFace("", false, false));
  EXPECT_FALSE(fonts.createFont({"No Such Font Family"}));
}

TEST(FontService, ListsFamiliesSortedWithoutRepeats) {
  const auto families = defaultFontService().families();
  EXPECT_NE(std::find(families.begin(), families.end(), "DejaVu Sans"), families.end());
  EXPECT_NE(std::find(families.begin(), families.end(), "Liberation Serif"), families.end());
  EXPECT_TRUE(std::adjacent_find(families.begin(), families.end()) == families.end());
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end(), [](const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }));
}

}  // namespace
}  // namespace vimbel
