// Wall time of the spiral animation shown before every problem, in the real
// SDL window.  One call draws three spirals; each is 250 segments with a 4 ms
// pause and then a 0.8 s rest, 1.8 s nominal, 5.4 s for the call.  Prints
// one line per run.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/graphics.h"
#include "services/pen.h"

using namespace gfx;
using namespace kit;

int main(int argc, char** argv) {
  plat::Options opts;
  opts.mute = true;
  if (!plat::start(opts)) return 1;
  int driver = kEga, mode = kEgaHigh;
  initgraph(&driver, &mode, "");
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  for (int i = 0; i < runs; ++i) {
    plat::srand15(static_cast<unsigned>(i + 1));
    setviewport(0, 0, 639, 279, 1);
    auto t0 = std::chrono::steady_clock::now();
    play_spiral(320, 140, 750);
    auto t1 = std::chrono::steady_clock::now();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    std::printf("run %d: %.3f s for the call, %.3f s a spiral\n", i + 1, s, s / 3);
    std::fflush(stdout);
  }
  plat::finish(0);
}
