#pragma once
// The arguments of one vimbel-cli command: positional words and --options
// that take a value, checked against the options the command knows.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vimbel::cli {

struct CommandArguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "--out" -> "DIR"
  bool help = false;

  std::optional<std::string> option(const std::string& name) const;
};

// Parses args (without the command word). Nothing, with a reason in error,
// when an option is unknown or lacks its value.
std::optional<CommandArguments> parseCommandArguments(const std::vector<std::string>& args,
                                                      const std::vector<std::string>& valueOptions,
                                                      std::string& error);

// Takes the option without a value out of args; whether it was there.
bool takeFlag(std::vector<std::string>& args, const std::string& flag);

}  // namespace vimbel::cli
