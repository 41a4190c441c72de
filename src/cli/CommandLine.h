#pragma once
// The conventions every vimbel-cli command follows, in one parser driven by a
// table per command: options as "--out DIR", "--out=DIR" or "-o DIR"; "--"
// ends the options; -h/--help prints the command's help; -q/--quiet leaves
// only errors on stderr. A usage error is one line naming the problem and
// where the help is, so that a script's log stays readable.

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vimbel::cli {

// Every message of the program starts with this.
inline constexpr const char* messagePrefix = "vimbel-cli: ";

struct CommandOption {
  const char* name;                 // "--out"
  char shortName = 0;               // 'o' for -o; 0 for none
  const char* valueName = nullptr;  // "DIR"; null for an option without a value
};

struct CommandSpec {
  const char* name;      // "publish"
  const char* operands;  // the words it takes besides options, e.g. "SWFFILE OUT_PREFIX"
  const char* help;      // what --help prints after the usage line
  std::vector<CommandOption> options;  // besides --help and --quiet
  int (*run)(const std::vector<std::string>& args);
};

struct CommandArguments {
  std::vector<std::string> operands;
  std::map<std::string, std::string> options;  // by long name; "" for one without a value
  bool quiet = false;
  // Set when the command is done before it starts: its help was printed
  // (exit 0) or a usage error was (exit 2).
  std::optional<int> finished;

  std::optional<std::string> option(const std::string& name) const;
};

// "usage: vimbel-cli NAME OPERANDS [-o DIR|--out DIR] ..."
std::string usageLine(const CommandSpec& command);

// Prints "vimbel-cli: NAME: PROBLEM; see vimbel-cli NAME --help" and returns
// the usage exit status.
int usageError(const CommandSpec& command, const std::string& problem, std::ostream& err);

// args: the words after the command's name. Prints the help on out or a usage
// error on err, and says so in finished.
CommandArguments parseCommandArguments(const CommandSpec& command, const std::vector<std::string>& args,
                                       std::ostream& out, std::ostream& err);

}  // namespace vimbel::cli
