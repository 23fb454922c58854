// Reading typed answers: the value of a text and its first word.
#include <gtest/gtest.h>

#include "services/answer.h"

TEST(AnswerValue, LongestLeadingDecimal) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"42", 42},
      {"", 0},
      {"12.", 12},
      {".", 0},
      {".5", 0.5},
      {"12.5", 12.5},
      {"3/4", 3},
      {"2 3/4", 2},
      {" 7", 7},
      {"abc", 0},
      {"/", 0},
      {"  ", 0},
      {"5abc", 5},
      {"\x1b", 0},
      {"1\x1b", 1},
      {"1.2.3", 1.2},
      {"2e", 2},
      {"9999999999", 9999999999.0},
      {"12345678901234567890", 12345678901234567890.0},
      {"00000000000000000000.25", 0.25},
      {"-3", -3},
  };
  for (const auto& c : cases) EXPECT_EQ(ANSWER_VALUE(c.text), c.value) << '"' << c.text << '"';
}

TEST(AnswerValue, ExactMatchOfTypedDecimals) {
  // The comparison with the expected double is exact: the typed text must
  // read as the same double the exercise computed from the same decimals.
  EXPECT_EQ(ANSWER_VALUE("0.1"), 0.1);
  EXPECT_EQ(ANSWER_VALUE("2.35"), 2.35);
  EXPECT_NE(ANSWER_VALUE("2.34"), 2.35);
}

TEST(First, FirstWord) {
  EXPECT_EQ(FIRST("  yes please"), "yes");
  EXPECT_EQ(FIRST(""), "");
  EXPECT_EQ(FIRST("   "), "");
  EXPECT_EQ(FIRST("Y"), "Y");
  EXPECT_EQ(FIRST(std::string(100, 'a')).size(), 81u);
}

TEST(ShortDecimal, SignificantDigits) {
  EXPECT_EQ(SHORT_DECIMAL(42, 10), "42");
  EXPECT_EQ(SHORT_DECIMAL(12.5, 10), "12.5");
  EXPECT_EQ(SHORT_DECIMAL(0.1 + 0.2, 10), "0.3");
  EXPECT_EQ(SHORT_DECIMAL(2.0 / 3, 10), "0.6666666667");
  EXPECT_EQ(SHORT_DECIMAL(2.0 / 3, 12), "0.666666666667");
  EXPECT_EQ(SHORT_DECIMAL(-0.0, 10), "0");
}
