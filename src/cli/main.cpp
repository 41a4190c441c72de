// vimbel-cli: the authoring core without a window, for scripts and tests.

#include <cstdio>
#include <string>

namespace {

const char* const usageText =
    "usage: vimbel-cli COMMAND ...\n"
    "\n"
    "commands:\n"
    "  publish MOVIEFILE [--out DIR] [--name NAME] [--kind swf|html|pageloom]\n"
    "  preview MOVIEFILE\n"
    "  render SWFFILE OUT_PREFIX [--frames N,M,...] [--scale S]\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
    std::fputs(usageText, argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  std::fprintf(stderr, "vimbel-cli: unknown command '%s'\n\n%s", argv[1], usageText);
  return 2;
}
