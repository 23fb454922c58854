// Every program the tests start finds its data and settings folders beside
// the test binary's program (build/test-home), never in the real home: a
// run in a window records the desktop's user, and the settings there would
// change what the runs show.  Tests that look at the record set their own.
#include <cstdlib>
#include <string>

namespace {

std::string test_home() {
  const std::string bin = NUMBROOK_BIN;
  return bin.substr(0, bin.rfind('/') + 1) + "test-home";
}

// Set once, before any test runs, for the whole test binary.
const bool kTestHomeSet = [] {
  setenv("XDG_DATA_HOME", (test_home() + "/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (test_home() + "/config").c_str(), 1);
  return true;
}();

}  // namespace
