// vimbel-cli: the authoring core without a window, for scripts and tests.

#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "cli/PreviewCommand.h"
#include "cli/PublishCommand.h"
#ifdef VIMBEL_WITH_PLAYER
#include "cli/ExportCommand.h"
#include "cli/InfoCommand.h"
#include "cli/RenderCommand.h"
#endif

namespace {

using vimbel::cli::CommandSpec;

// A new command adds its table here.
const CommandSpec* const commands[] = {
    &vimbel::cli::publishCommand,
    &vimbel::cli::previewCommand,
#ifdef VIMBEL_WITH_PLAYER
    &vimbel::cli::renderCommand,
    &vimbel::cli::exportCommand,
    &vimbel::cli::infoCommand,
#endif
};

// The command list is taken from the same table that main dispatches on, so a command added to the
// table also shows up in the help.
void printHelp() {
  std::cout << "usage: vimbel-cli COMMAND ...   (vimbel-cli COMMAND --help for one command)\n"
               "       vimbel-cli --version\n"
               "\n"
               "commands:\n";
  // Each usage line is printed without its leading "usage: vimbel-cli " text, which assumes that
  // usageLine starts with exactly that prefix.
  for (const CommandSpec* command : commands)
    std::cout << "  " << vimbel::cli::usageLine(*command).substr(std::string("usage: vimbel-cli ").size()) << '\n';
}

// Reports a problem with the command line itself on standard error and gives the usage exit
// status.
int usageProblem(const std::string& problem) {
  std::cerr << vimbel::cli::messagePrefix << problem << "; see vimbel-cli --help\n";
  return vimbel::cli::exitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  // A call with no command at all is a usage error.
  if (argc < 2) return usageProblem("no command given");
  const std::string first = argv[1];
  if (first == "--help" || first == "-h") {
    printHelp();
    return vimbel::cli::exitSuccess;
  }
  if (first == "--version") {
    std::cout << "vimbel-cli " << VIMBEL_VERSION << '\n';
    return vimbel::cli::exitSuccess;
  }
  // The command sees only the words after its own name.
  const std::vector<std::string> args(argv + 2, argv + argc);
  // The first table entry whose name equals the word runs, and its result becomes the process exit
  // status.
  for (const CommandSpec* command : commands)
    if (first == command->name) return command->run(args);
  // A word that matches no command is reported by name.
  return usageProblem("unknown command '" + first + "'");
}
