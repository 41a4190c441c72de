#pragma once
// While it lives, files this process writes cannot grow beyond a few bytes:
// writes fail as they do on a full disk.

#include <sys/resource.h>

#include <csignal>

namespace vimbel::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &normal_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = normal_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &normal_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit normal_{};
  void (*handler_)(int) = nullptr;
};

}  // namespace vimbel::test
