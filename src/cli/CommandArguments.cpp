/*
 * Splits a command's words into positional words and options with values, with --help and -h as a
 * flag. Every other word starting with '-' must be in valueOptions and takes the next word as its
 * value. An option without a value is therefore an unknown option here, so takeFlag has to remove
 * it from args before parsing.
 */
#include "cli/CommandArguments.h"

#include <algorithm>

namespace vimbel::cli {

std::optional<std::string> CommandArguments::option(const std::string& name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

std::optional<CommandArguments> parseCommandArguments(const std::vector<std::string>& args,
                                                      const std::vector<std::string>& valueOptions,
                                                      std::string& error) {
  CommandArguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      parsed.help = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      if (std::find(valueOptions.begin(), valueOptions.end(), arg) == valueOptions.end()) {
        error = "unknown option '" + arg + "'";
        return std::nullopt;
      }
      if (i + 1 == args.size()) {
        error = "option '" + arg + "' needs a value";
        return std::nullopt;
      }
      // The next word is taken as the value even when it starts with '-'; a repeated option keeps
      // its last value.
      parsed.options[arg] = args[++i];
    } else {
      parsed.positional.push_back(arg);
    }
  }
  return parsed;
}

bool takeFlag(std::vector<std::string>& args, const std::string& flag) {
  const auto found = std::find(args.begin(), args.end(), flag);
  if (found == args.end()) return false;
  // Only the first occurrence is removed.
  args.erase(found);
  return true;
}

}  // namespace vimbel::cli
