#include <cstdio>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/icon.h"
#include "platform/settings.h"
#include "shell/learning_platform.h"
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
  // The settings files and the settings given as options: a bad line is
  // reported and left out, and the run goes on with the others.
  std::vector<std::string> messages;
  plat::Settings settings = plat::load_settings(options, messages);
  const bool launchable = check_items(settings, options.launch_code, messages);
  for (const std::string& m : messages) std::fprintf(stderr, "numbrook: %s\n", m.c_str());
  if (!launchable) return 2;
  plat::use_settings(settings);
  // A window that cannot be opened ends the run with status 1; a headless
  // run refused (its script unreadable or faulty) with status 2.
  if (!plat::start(options)) return options.headless ? 2 : 1;
#ifdef __EMSCRIPTEN__
  tell_counted_answers_to_the_page();
#endif
  plat::finish(run_program(options.launch_code));
}
