/*
 * Checks that StderrUi writes errors, questions and notices to the stream it is given as one
 * "caption: text" line each. Each question, YesNo or YesNoCancel, is answered with the default
 * passed in, and the open, save and colour dialogs give back no value.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/StderrUi.h"

namespace vimbel {
namespace {

TEST(StderrUi, PrintsCaptionAndTextAndAnswersWithTheDefault) {
  std::ostringstream out;
  StderrUi ui(out);
  ui.error("Improper installation, please re-install.", "Error");
  EXPECT_EQ(ui.ask("Exit?", AskButtons::YesNo, Answer::No, "Question"), Answer::No);
  EXPECT_EQ(ui.ask("Save?", AskButtons::YesNoCancel, Answer::Cancel, "Question"), Answer::Cancel);
  ui.notice("Nothing to Save", "Notice");
  EXPECT_EQ(out.str(),
            "Error: Improper installation, please re-install.\n"
            "Question: Exit?\n"
            "Question: Save?\n"
            "Notice: Nothing to Save\n");
  EXPECT_EQ(ui.openFile({}), std::nullopt);
  EXPECT_EQ(ui.saveFile({}), std::nullopt);
  EXPECT_EQ(ui.chooseColour({}), std::nullopt);
}

}  // namespace
}  // namespace vimbel
