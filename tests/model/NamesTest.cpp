/*
 * Checks the two name helpers: sameName folds case for ASCII letters only, and
 * withoutTrailingBlanks removes trailing spaces and tabs only.
 */
#include <gtest/gtest.h>

#include "model/Names.h"

namespace vimbel {
namespace {

TEST(Names, CompareIgnoringAsciiCaseOnly) {
  EXPECT_TRUE(sameName("Text Vimbel Scene 1", "TEXT vimbel scene 1"));
  // A trailing blank makes two names differ.
  EXPECT_FALSE(sameName("Scene 1", "Scene 1 "));
  EXPECT_FALSE(sameName("Scene", "Scenes"));
  // Bytes above 127 (Windows-1252 letters) must match exactly.
  EXPECT_TRUE(sameName("Caf\xe9", "CAF\xe9"));
  EXPECT_FALSE(sameName("Caf\xe9", "Caf\xc9"));
}

TEST(Names, TrailingBlanksGoLeadingAndInnerStay) {
  EXPECT_EQ(withoutTrailingBlanks("  Path Event 3 \t  "), "  Path Event 3");
  EXPECT_EQ(withoutTrailingBlanks("   "), "");
  EXPECT_EQ(withoutTrailingBlanks(""), "");
}

}  // namespace
}  // namespace vimbel
