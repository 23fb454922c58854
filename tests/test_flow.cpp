// Number helpers of the exercise flow: score percentage, rounding, digit count.
#include <gtest/gtest.h>

#include "services/flow.h"

TEST(ScorePercent, RoundsOnFirstDecimal) {
  const struct {
    int correct, probs, pct;
  } cases[] = {
      {2, 3, 67}, {1, 3, 33}, {1, 8, 13}, {9, 20, 45}, {1, 1, 100}, {0, 5, 0}, {3, 8, 38}, {1000, 1001, 100},
  };
  for (const auto& c : cases) EXPECT_EQ(SCORE_PERCENT(c.correct, c.probs), c.pct) << c.correct << "/" << c.probs;
}

TEST(RoundDec, HalfUpWithNudge) {
  const struct {
    double dec;
    int places;
    double result;
  } cases[] = {
      {2.345, 2, 2.35}, {2.344, 2, 2.34}, {0.125, 2, 0.13}, {1.005, 2, 1.01},
      {2.5, 0, 3},      {7.05, 1, 7.1},   {3.14159, 3, 3.142}, {12, 2, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ROUND_DEC(c.dec, c.places), c.result) << c.dec << ", " << c.places;
}

TEST(GetSize, DigitsOfWholePart) {
  const struct {
    double n;
    int size;
  } cases[] = {{0.5, 0}, {0, 0}, {1, 1}, {9.99, 1}, {10, 2}, {99.5, 2}, {100, 3}, {123456, 6}};
  for (const auto& c : cases) EXPECT_EQ(GET_SIZE(c.n), c.size) << c.n;
}
