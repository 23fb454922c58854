// CPU time of the software renderer's fills (Google Benchmark): the spiral's
// whole-screen polygon, bars in a solid and a patterned fill, and the pie
// slices of the fraction pictures.  Each drawing alternates two colours, so
// that every call really changes the pixels, and is presented (the changed
// flag taken) as the console does after a frame.
//   build-bench/bench_graphics [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include "platform/graphics.h"

using namespace gfx;

namespace {

void start() {
  int driver = kEga, mode = kEgaHigh;
  initgraph(&driver, &mode, "");
}

// The spiral's background: a polygon over the picture area (services/pen.cpp).
void whole_screen_polygon(benchmark::State& state) {
  start();
  setviewport(0, 0, 639, 279, 1);
  const int points[] = {0, 0, 639, 0, 639, 279, 0, 279, 0, 0};
  int n = 0;
  for (auto _ : state) {
    const int c = ++n % 2 ? kBlue : kYellow;
    setcolor(c);
    setfillstyle(kSolidFill, c);
    fillpoly(5, points);
    benchmark::DoNotOptimize(take_dirty());
  }
}
BENCHMARK(whole_screen_polygon);

void bar_in(benchmark::State& state, int pattern) {
  start();
  int n = 0;
  for (auto _ : state) {
    setfillstyle(pattern, ++n % 2 ? kBlue : kYellow);
    bar(20, 20, 619, 329);
    benchmark::DoNotOptimize(take_dirty());
  }
}
void solid_bar(benchmark::State& state) { bar_in(state, kSolidFill); }
void hatched_bar(benchmark::State& state) { bar_in(state, kHatchFill); }
BENCHMARK(solid_bar);
BENCHMARK(hatched_bar);

// Pie slices of a fraction picture's size: a quarter, most of the circle, a
// sliver, and the whole circle.
void pie(benchmark::State& state, int from, int to) {
  start();
  int n = 0;
  for (auto _ : state) {
    const int c = ++n % 2 ? kLightRed : kGreen;
    setcolor(kWhite);
    setfillstyle(kSolidFill, c);
    pieslice(320, 175, from, to, 120);
    benchmark::DoNotOptimize(take_dirty());
  }
}
void pie_quarter(benchmark::State& state) { pie(state, 0, 90); }
void pie_most(benchmark::State& state) { pie(state, 30, 330); }
void pie_sliver(benchmark::State& state) { pie(state, 87, 93); }
void pie_whole(benchmark::State& state) { pie(state, 0, 360); }
BENCHMARK(pie_quarter);
BENCHMARK(pie_most);
BENCHMARK(pie_sliver);
BENCHMARK(pie_whole);

}  // namespace

BENCHMARK_MAIN();
