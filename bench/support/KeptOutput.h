#pragma once
// Lets scripts/output-hashes.sh see what the benchmarks produce: each movie a
// benchmark builds is written once, under its name, into the folder that
// VIMBEL_KEEP_OUTPUTS names. Nothing is written when that variable is unset.

#include <string>

namespace vimbel::bench {

// Writes `bytes` to VIMBEL_KEEP_OUTPUTS/name unless that file exists already.
void keepOutputOnce(const std::string& name, const std::string& bytes);

// True when VIMBEL_KEEP_OUTPUTS is set, so that a caller builds the bytes only then.
bool keepingOutputs();

}  // namespace vimbel::bench
