// The command line: any list of arguments either starts the program (-1),
// ends it after --help/--version (0) or is refused (2); a refused list never
// leaves half-set options behind for the run.  (The usage and the refusals
// are printed: run it with -close_fd_mask=3.)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/console.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Arguments are separated by NUL bytes.
  std::vector<std::string> args{"numbrook"};
  std::string cur;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(cur);
      cur.clear();
    } else {
      cur += static_cast<char>(data[i]);
    }
  }
  args.push_back(cur);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  plat::Options opts;
  const int status = plat::parse_options(static_cast<int>(args.size()), argv.data(), opts);
  if (status != -1 && status != 0 && status != 2) std::abort();
  if (status == -1) {
    // What a run needs is there: a script for a headless run, none otherwise.
    if (opts.headless && opts.script_path.empty()) std::abort();
    if (!opts.headless && (!opts.script_path.empty() || !opts.trace_path.empty())) std::abort();
  }
  return 0;
}
