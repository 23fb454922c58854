#include "platform/console.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  plat::Options options;
  int status = plat::parse_options(argc, argv, options);
  if (status >= 0) return status;
  if (!plat::start(options)) return 2;
  plat::finish(RUN_PROGRAM());
}
