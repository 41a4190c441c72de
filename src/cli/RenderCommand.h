#pragma once
// vimbel-cli render SWFFILE OUT_PREFIX [--frames N,M,...] [--scale S]: plays the
// movie as a player does and writes the picture after N frames to
// OUT_PREFIX-N.png for each N (default: frame 1), printing each path.

#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"

namespace vimbel::cli {

extern const CommandSpec renderCommand;

// args: the words after "render". Returns the exit status.
int runRenderCommand(const std::vector<std::string>& args);
// The same, printing to the given streams.
int runRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vimbel::cli
