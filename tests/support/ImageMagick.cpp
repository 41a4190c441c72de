/*
 * Prepends "convert" to the arguments and runs it through runTool. A nonzero code, including -1
 * when convert did not exit normally, fails the running test with convert's standard error.
 */
#include "support/ImageMagick.h"

#include <gtest/gtest.h>

#include "support/ExternalTool.h"

namespace vimbel::test {

void convert(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {"convert"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const ToolResult result = runTool(argv);
  EXPECT_EQ(result.exitCode, 0) << "convert failed: " << result.err;
}

}  // namespace vimbel::test
