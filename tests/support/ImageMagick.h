#pragma once
// Runs ImageMagick's convert (an independent image encoder and decoder) for
// tests that make pictures or read them back.

#include <string>
#include <vector>

namespace vimbel::test {

// Runs `convert ARGUMENTS...`; a failure is reported to the running test.
void convert(const std::vector<std::string>& arguments);

}  // namespace vimbel::test
