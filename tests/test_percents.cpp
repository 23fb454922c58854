// Percents: the generator over many seeds, the conversions against the point
// moved digit by digit, and the sub-menu's lesson and exercise end to end in
// the scripted headless program.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decimal_text.h"
#include "e2e.h"
#include "exercise_nav.h"
#include "lessons/decimals/decimal_columns.h"
#include "lessons/decimals/percents.h"
#include "platform/console.h"
#include "services/answer.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace lesson;
using namespace shell;

namespace {

TEST(Percents, GeneratorAndExactConversions) {
  bool seen_places[4] = {}, directions[2] = {};
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    plat::srand15(seed);
    const PercentsProblem p = make_percents_problem();
    ASSERT_TRUE(p.n >= 1 && p.n <= 999 && p.n % 10 != 0 && p.decimal_places >= 1 && p.decimal_places <= 3) << p.n << " " << p.decimal_places;
    const std::string decimal = decimal_as_typed(p.n, p.decimal_places), percent = dectext::shift(decimal, 2);
    ASSERT_EQ(percent_of_decimal(p.n, p.decimal_places), std::strtod(percent.c_str(), nullptr)) << decimal;
    ASSERT_EQ(short_decimal(percent_of_decimal(p.n, p.decimal_places), 10), percent);
    ASSERT_EQ(short_decimal(decimal_value(p.n, p.decimal_places), 10), decimal);
    ASSERT_LE(decimal.size(), 10u);
    ASSERT_EQ(p.number_value, std::strtod(decimal.c_str(), nullptr)) << decimal;
    seen_places[p.decimal_places] = true;
    directions[p.to_decimal] = true;
  }
  EXPECT_TRUE(seen_places[1] && seen_places[2] && seen_places[3] && directions[0] && directions[1]);
  EXPECT_EQ(dectext::shift("0.005", 2), "0.5");
  EXPECT_EQ(dectext::shift("50", -2), "0.5");
}

std::string enter(nav::Mode mode, int item) { return nav::to_exercise(3100 + item, true, mode, 70 + 60 * item); }

// The problem line: "0.05" (to a percent) or "5%" (to a decimal).
bool to_percent(const std::string& text) { return text.back() != '%'; }
std::string answer(const std::string& text) {
  return to_percent(text) ? dectext::shift(text, 2) : dectext::shift(text.substr(0, text.size() - 1), -2);
}

TEST(Percents, FinalAnswerRightThenWrongIsScored) {
  bool seen[2] = {};
  for (int seed = 1; seed <= 12; ++seed) {
    const e2e::Run r = e2e::run(enter(nav::Mode::kFinalAnswer, 2) + "play right\nkey SPACE\nplay wrong\nkey ESC\ngo\nkey ESC\n",
                                "--keyboard --seed " + std::to_string(seed));
    ASSERT_NO_FATAL_FAILURE(nav::expect_right_then_wrong(r, answer));
    const auto problems = r.problems();
    EXPECT_TRUE(r.has("input key ESC EX=3100"));
    EXPECT_TRUE(r.has("EX=3000"));
    for (const auto& t : problems) seen[to_percent(t)] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

// Both directions walked right and wrong: the L/R letter (a wrong one gets
// "Sorry." and the explanation), two places, and the filling zeros.
struct Walk {
  bool up = false;                    // to a percent
  std::vector<std::string> answers;   // the dialog's right answers, once each
};

// The dialog of the problem `text`: the letter, the two places and the
// filling zeros, the places the moved point leaves without a digit.
Walk walk_of(const std::string& text) {
  auto places = [](const std::string& t) {
    const size_t dot = t.find('.');
    return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
  };
  Walk w;
  w.up = to_percent(text);
  const std::string from = w.up ? text : text.substr(0, text.size() - 1);
  const int digits = static_cast<int>(dectext::shift(from, places(from)).size());
  const int z = w.up ? 2 - places(from) : places(answer(text)) - digits;
  w.answers = {w.up ? "R" : "L", "2"};
  if (z > 0) w.answers.push_back(std::to_string(z));
  return w;
}

// The announced answers of each problem of a run, in order.
std::vector<std::vector<std::string>> answers_by_problem(const e2e::Run& r) {
  std::vector<std::vector<std::string>> out;
  const std::string head = "wait answer \"";
  for (const auto& l : r.lines) {
    if (l.rfind("problem ", 0) == 0) out.emplace_back();
    if (l.rfind(head, 0) == 0 && !out.empty()) out.back().push_back(l.substr(head.size(), l.size() - head.size() - 1));
  }
  return out;
}

// Both directions, with and without filling zeros, walked right and wrong
// over a few problems in a row: a wrong letter gets "Sorry." and the
// explanation, a wrong number a second try.
TEST(Percents, StepByStepWalks) {
  std::string walk;
  for (int i = 0; i < 8; ++i) walk += "PLAY\ntype y\nkey ENTER\n";
  walk += "PLAY\ntype n\nkey ENTER\nkey ESC\n";
  auto script = [&](const char* play) {
    std::string s = walk;
    for (size_t at; (at = s.find("PLAY")) != std::string::npos;) s.replace(at, 4, play);
    return enter(nav::Mode::kStepByStep, 2) + s;
  };
  bool seen[2][2] = {};  // [to a percent][zeros]
  for (int seed = 1; seed <= 16; ++seed) {
    const std::string args = "--keyboard --seed " + std::to_string(seed);
    const e2e::Run right = e2e::run(script("play right"), args), wrong = e2e::run(script("play wrong"), args);
    ASSERT_EQ(right.status, 0) << right.err;
    ASSERT_EQ(wrong.status, 0) << wrong.err;
    ASSERT_EQ(right.problems(), wrong.problems());
    const auto a_right = answers_by_problem(right), a_wrong = answers_by_problem(wrong);
    for (size_t i = 0; i < a_right.size(); ++i) {
      const Walk w = walk_of(right.problems()[i]);
      std::vector<std::string> twice = {w.answers[0]};
      for (size_t k = 1; k < w.answers.size(); ++k) twice.insert(twice.end(), 2, w.answers[k]);
      EXPECT_EQ(a_right[i], w.answers) << right.problems()[i];
      EXPECT_EQ(a_wrong[i], twice) << right.problems()[i];
      seen[w.up][w.answers.size() == 3] = true;
    }
    EXPECT_TRUE(wrong.has("\"you increase the number of units by moving the decimal RIGHT.\"") ||
                wrong.has("\"you reduce the number of units by moving the decimal LEFT.\""));
    EXPECT_FALSE(right.has("\"Sorry.\"") || wrong.has("NO_PROBS=1"));
  }
  for (auto& s : seen) EXPECT_TRUE(s[0] && s[1]);
}

TEST(Percents, LessonWalksToItsEnd) {
  nav::expect_lesson_walks_to_its_end(
      {3101, {"\"END OF COMMENTS\"", "\"TO SEE ANOTHER EXAMPLE, PRESS ANY KEY: \""}, "7.5", 7});
}

}  // namespace
