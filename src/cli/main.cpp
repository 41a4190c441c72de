// vimbel-cli: the authoring core without a window, for scripts and tests.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/ExitStatus.h"
#include "cli/PreviewCommand.h"
#include "cli/PublishCommand.h"
#ifdef VIMBEL_WITH_PLAYER
#include "cli/ExportCommand.h"
#include "cli/RenderCommand.h"
#endif

namespace {

const char* const usageText =
    "usage: vimbel-cli COMMAND ...   (vimbel-cli COMMAND --help for one command)\n"
    "\n"
    "commands:\n"
    "  publish MOVIEFILE [--out DIR] [--name NAME] [--kind swf|html|pageloom] [--web-player]\n"
    "  preview MOVIEFILE\n"
#ifdef VIMBEL_WITH_PLAYER
    "  render SWFFILE OUT_PREFIX [--frames N,M,...] [--scale S]\n"
    "  export MOVIE_OR_SWF --png DIR [--frames LIST] [--png-level N] | --gif FILE.gif | --video FILE.webm|.mp4\n"
#endif
    ;

struct Command {
  const char* name;
  int (*run)(const std::vector<std::string>& args);
};

const Command commands[] = {
    {"publish", vimbel::cli::runPublishCommand},
    {"preview", vimbel::cli::runPreviewCommand},
#ifdef VIMBEL_WITH_PLAYER
    {"render", vimbel::cli::runRenderCommand},
    {"export", vimbel::cli::runExportCommand},
#endif
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    std::fputs(usageText, argc < 2 ? stderr : stdout);
    return argc < 2 ? vimbel::cli::exitUsage : vimbel::cli::exitSuccess;
  }
  const std::vector<std::string> args(argv + 2, argv + argc);
  for (const Command& command : commands)
    if (argv[1] == std::string(command.name)) return command.run(args);
  std::fprintf(stderr, "vimbel-cli: unknown command '%s'\n\n%s", argv[1], usageText);
  return vimbel::cli::exitUsage;
}
