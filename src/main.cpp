#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/icon.h"
#include "shell/shell.h"

using namespace ui;
using namespace shell;

int main(int argc, char** argv) {
  plat::Options options;
  int status = plat::parse_options(argc, argv, options);
  if (status >= 0) return status;
  if (!options.icon_path.empty()) {
    std::string error;
    if (plat::write_icon(options.icon_path, options.icon_size, error)) return 0;
    std::fprintf(stderr, "numbrook: cannot write the icon %s\n", error.c_str());
    return 1;
  }
  if (!options.report_path.empty()) return write_progress_report(options.report_path, options.pupil);
  // A window that cannot be opened ends the run with status 1; a headless
  // run refused (its script unreadable or faulty) with status 2.
  if (!plat::start(options)) return options.headless ? 2 : 1;
  plat::finish(run_program());
}
