/*
 * Runs an outside program directly with fork and execvp, with standard input read from /dev/null
 * and standard output and error written to two files named after this process's id in the test
 * temporary folder. After the child ends, both files are read into the result and removed. The
 * swf-parse and swf-render wrappers only build argument lists and pass them to runTool.
 */
#include "support/ExternalTool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>


namespace vimbel::test {

namespace {

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ToolResult runTool(const std::vector<std::string>& argv) {
  ToolResult result;
  if (argv.empty()) return result;
  // The file names depend only on the process id. Each call truncates them, reads them and removes
  // them before returning, so calls made one after another never see each other's output.
  const auto base = std::filesystem::path(VIMBEL_TEST_TMP) / ("tool-" + std::to_string(getpid()));
  std::filesystem::create_directories(base.parent_path());
  const auto outPath = base.string() + ".out";
  const auto errPath = base.string() + ".err";

  std::vector<char*> args;
  // execvp wants non-const char pointers. They point into argv's strings, which stay alive through
  // the exec. The list must end with the null pointer pushed next.
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execvp(args[0], args.data());
    // Reached only when execvp could not start the program; the parent then reports exit code 127.
    _exit(127);
  }
  int status = 0;
  // exitCode stays -1 when fork fails, the wait fails or the child was ended by a signal.
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
    result.exitCode = WEXITSTATUS(status);
  // If the child never created the files, slurp gives empty strings.
  result.out = slurp(outPath);
  result.err = slurp(errPath);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return result;
}

std::filesystem::path swfToolsFolder() { return VIMBEL_SWF_TOOLS; }

ToolResult swfParse(const std::filesystem::path& swf) {
  return runTool({(swfToolsFolder() / "swf-parse").string(), swf.string()});
}

ToolResult swfRender(const std::filesystem::path& swf, const std::filesystem::path& prefix,
                     const std::vector<int>& frames, const std::vector<std::string>& extra) {
  std::string list;
  for (int frame : frames) list += (list.empty() ? "" : ",") + std::to_string(frame);
  std::vector<std::string> argv = {(swfToolsFolder() / "swf-render").string(), swf.string(),
                                   prefix.string(), "--frames", list};
  argv.insert(argv.end(), extra.begin(), extra.end());
  return runTool(argv);
}

}  // namespace vimbel::test
