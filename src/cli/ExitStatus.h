#pragma once
// The exit statuses of vimbel-cli.

namespace vimbel::cli {

inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1;  // an input could not be read or an output not written
inline constexpr int exitUsage = 2;

}  // namespace vimbel::cli
