/*
 * Tests the Text Properties dialog against the second object of a freshly started Banner editor.
 * textPropertiesOf fills the fields from the object's first look. applyTextProperties finds the
 * object by the name in the fields and writes every field back, which also marks the movie
 * modified. The list and number helpers that the dialog's boxes use are checked at the end.
 */
#include <gtest/gtest.h>

#include "editors/banner/BannerDocument.h"
#include "editors/text/TextDialogFields.h"
#include "editors/textproperties/TextPropertiesDialog.h"
#include "model/Kinds.h"

namespace vimbel {
namespace {

// SetUp runs before each test, so object always points into a fresh model's record.
class TextPropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startBannerEditor(model, dialog);
    object = model.findObject("Banner Vimbel Object 2");
  }

  Model model;
  BannerDialog dialog;
  ObjectRecord* object = nullptr;
};

TEST_F(TextPropertiesTest, OkWithoutChangesStillWritesEveryField) {
  // The object is set to a rectangle 1 unit wide, so the expectations after OK show that it
  // rewrites the kind and the design size (468 by 60) even when no field was edited.
  object->objectKind() = ObjectKind::rectangle;
  object->designWidth = 1;
  const TextPropertiesFields fields = textPropertiesOf(*object);
  EXPECT_EQ(fields.objectName, "Banner Vimbel Object 2");
  EXPECT_EQ(fields.fontName, "Times");
  EXPECT_EQ(fields.fontSize, "32");
  EXPECT_EQ(fields.charSet, "0");
  EXPECT_EQ(fields.horizontalAlign, 1);
  EXPECT_EQ(fields.fill, (RgbColour{255, 255, 255}));
  applyTextProperties(model, fields);
  EXPECT_EQ(object->objectKind(), ObjectKind::text);
  EXPECT_EQ(object->designWidth, 468);
  EXPECT_EQ(object->designHeight, 60);
  EXPECT_TRUE(model.movieModified);
  EXPECT_EQ(object->looks[0].text, "Enter text here");
}

TEST_F(TextPropertiesTest, OkWritesTheTypedValues) {
  TextPropertiesFields fields = textPropertiesOf(*object);
  // The trailing CRLF is dropped from the stored text but still counted, giving 2 lines.
  fields.text = "One line\r\n";
  // Only the leading number is taken: "18pt" gives 18.
  fields.fontSize = "18pt";
  fields.charSet = "2";
  fields.bold = true;
  fields.verticalAlign = 2;
  fields.outline = {1, 2, 3};
  fields.outlineWidth = 2;
  applyTextProperties(model, fields);
  const ObjectLook& look = object->looks[0];
  EXPECT_EQ(look.text, "One line");
  EXPECT_EQ(look.lineCount, 2);
  EXPECT_EQ(look.fontSize, 18);
  EXPECT_EQ(look.charSet, 2);
  EXPECT_EQ(look.bold, 1);
  EXPECT_EQ(look.verticalAlign, 2);
  EXPECT_EQ(look.colours.outlineBlue, 3);
  EXPECT_EQ(look.colours.outlineWidth, 2);
  // Empty boxes write 0, not the previous values.
  fields.fontSize = "";
  fields.charSet = "";
  applyTextProperties(model, fields);
  EXPECT_EQ(look.fontSize, 0);
  EXPECT_EQ(look.charSet, 0);
}

TEST_F(TextPropertiesTest, NoObjectOfThatNameIsWritten) {
  TextPropertiesFields fields = textPropertiesOf(*object);
  // The object is found by the name field; with no match nothing is written.
  fields.objectName = "Nobody";
  fields.text = "Changed";
  applyTextProperties(model, fields);
  EXPECT_EQ(object->looks[0].text, "Enter text here");
}

TEST_F(TextPropertiesTest, AlignmentOffTheButtonsIsNotTaken) {
  // 7 is not one of the alignment buttons, so the field falls back to 0.
  object->looks[0].horizontalAlign = 7;
  EXPECT_EQ(textPropertiesOf(*object).horizontalAlign, 0);
}

TEST(TextPropertiesListsTest, ListsSelectTheFirstEntryBeginningWithTheField) {
  const std::vector<std::string> fonts = {"Arial", "Times New Roman", "Times Sans"};
  // Matching ignores case, and of the two "Times" fonts the first (index 1) wins.
  EXPECT_EQ(firstEntryStartingWith(fonts, "times"), 1u);
  EXPECT_EQ(firstEntryStartingWith(fonts, "Courier"), std::nullopt);
  EXPECT_EQ(textLineCount("a\r\nb\r\nc"), 3);
  // A number too large for an int is clamped to 2147483647.
  EXPECT_EQ(leadingNumber("99999999999"), 2147483647);
}

}  // namespace
}  // namespace vimbel
