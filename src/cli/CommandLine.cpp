#include "cli/CommandLine.h"

#include <algorithm>
#include <string_view>

#include "cli/ExitStatus.h"

namespace vimbel::cli {

namespace {

const CommandOption helpOption{"--help", 'h'};
const CommandOption quietOption{"--quiet", 'q'};

const CommandOption* findOption(const CommandSpec& command, const std::string& word) {
  // "-oDIR" is short and matches on its second character alone; "--out" is long and matches on the
  // whole word.
  const bool isShort = word.size() >= 2 && word[0] == '-' && word[1] != '-';
  const auto matches = [&](const CommandOption& option) {
    // An option whose shortName is 0 matches no short word.
    return isShort ? option.shortName != 0 && word[1] == option.shortName : word == option.name;
  };
  // The built-in options are searched first, so a command option with the same name or letter is
  // never found.
  for (const CommandOption* option : {&helpOption, &quietOption})
    if (matches(*option)) return option;
  for (const CommandOption& option : command.options)
    if (matches(option)) return &option;
  return nullptr;
}

// Reads the option starting at args[i] (moving i past its value) into parsed;
// a problem for the usage line when it is not one the command takes.
std::optional<std::string> readOption(const CommandSpec& command, const std::vector<std::string>& args,
                                      std::size_t& i, CommandArguments& parsed) {
  const std::string& word = args[i];
  // The caller passes only words of two or more characters starting with '-'.
  const bool isShort = word[1] != '-';
  // A short name is always two characters; a long name ends at '=' or at the end of the word:
  // "--out=DIR" gives "--out".
  const std::size_t nameEnd = isShort ? 2 : std::min(word.find('='), word.size());
  const CommandOption* option = findOption(command, word.substr(0, nameEnd));
  if (option == nullptr) return "unknown option '" + word.substr(0, nameEnd) + "'";
  std::optional<std::string> value;
  // "-oDIR" gives DIR and "--out=DIR" skips the '=' to give DIR; "--out=" gives an empty value.
  if (nameEnd < word.size()) value = word.substr(isShort ? nameEnd : nameEnd + 1);
  // An option without a value refuses one written into the word: "-qx" is "option '--quiet' takes
  // no value".
  if (option->valueName == nullptr) {
    if (value) return "option '" + std::string(option->name) + "' takes no value";
  } else if (!value) {
    // The next word becomes the value even when it starts with '-'.
    if (i + 1 == args.size()) return "option '" + std::string(option->name) + "' needs " + option->valueName;
    value = args[++i];
  }
  // The built-ins are told apart by address, since findOption returns pointers to these very
  // objects.
  if (option == &helpOption) {
    parsed.finished = exitSuccess;
  } else if (option == &quietOption) {
    parsed.quiet = true;
  } else {
    // Stored by long name, so -o and --out share one entry and the last one given wins.
    parsed.options[option->name] = value.value_or("");
  }
  return std::nullopt;
}

std::size_t operandCount(const CommandSpec& command) {
  const std::string_view operands = command.operands;
  // Counted by spaces: "SWFFILE OUT_PREFIX" has one space and so 2 operands; an empty string has
  // none.
  return operands.empty() ? 0 : static_cast<std::size_t>(std::count(operands.begin(), operands.end(), ' ')) + 1;
}

}  // namespace

std::optional<std::string> CommandArguments::option(const std::string& name) const {
  const auto found = options.find(name);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

std::string usageLine(const CommandSpec& command) {
  std::string line = std::string("usage: vimbel-cli ") + command.name + " " + command.operands;
  for (const CommandOption& option : command.options) {
    line += " [";
    // For -o/--out DIR this adds " [-o|--out DIR]".
    if (option.shortName != 0) line += std::string("-") + option.shortName + "|";
    line += option.name;
    if (option.valueName != nullptr) line += std::string(" ") + option.valueName;
    line += "]";
  }
  return line;
}

int usageError(const CommandSpec& command, const std::string& problem, std::ostream& err) {
  err << messagePrefix << command.name << ": " << problem << "; see vimbel-cli " << command.name
      << " --help\n";
  return exitUsage;
}

CommandArguments parseCommandArguments(const CommandSpec& command, const std::vector<std::string>& args,
                                       std::ostream& out, std::ostream& err) {
  CommandArguments parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Words of fewer than two characters, such as "-", and every word after "--" are operands.
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      parsed.operands.push_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (const auto problem = readOption(command, args, i, parsed)) {
      // Parsing stops at the first problem, so a usage error wins over an earlier --help.
      parsed.finished = usageError(command, *problem, err);
      return parsed;
    }
  }
  // Help is printed only after every word was read, and skips the operand count check.
  if (parsed.finished) {
    out << usageLine(command) << "\n\n" << command.help;
  } else if (parsed.operands.size() != operandCount(command)) {
    // For operands "SWFFILE OUT_PREFIX" the problem reads "expected SWFFILE OUT_PREFIX".
    parsed.finished = usageError(command, std::string("expected ") + command.operands, err);
  }
  return parsed;
}

}  // namespace vimbel::cli
