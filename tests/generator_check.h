// The check of an exercise's generator over many seeds: properties that
// must hold for every problem, and kinds of problem that must turn up.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/console.h"

template <class P>
struct Property {
  const char* what;
  std::function<bool(const P&)> kHolds;
};

// Every `always` property over seeds 1 to 3000 (`draws` problems each), and
// every `seen` one at least once.  `describe` (optional) names a problem
// that breaks a property.
template <class P>
void check_generator(const std::function<P()>& generate, const std::vector<Property<P>>& always,
                     const std::vector<Property<P>>& seen, int draws = 3,
                     const std::function<std::string(const P&)>& describe = nullptr) {
  std::vector<bool> found(seen.size(), false);
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    for (int k = 0; k < draws; ++k) {
      const P p = generate();
      for (const auto& a : always)
        ASSERT_TRUE(a.kHolds(p)) << a.what << " (seed " << seed << ")" << (describe ? ": " + describe(p) : "");
      for (size_t i = 0; i < seen.size(); ++i) found[i] = found[i] || seen[i].kHolds(p);
    }
  }
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(found[i]) << "never generated: " << seen[i].what;
}
