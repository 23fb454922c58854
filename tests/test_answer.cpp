// Answer entry: the value of a typed text, its first word, the editing rules
// of the keyboard and the mouse keypad, and the judging of final answers.
#include <climits>

#include <gtest/gtest.h>

#include "answer_fixture.h"
#include "services/answer.h"
#include "services/flow.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace shell;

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
  for (const auto& c : cases) EXPECT_EQ(answer_value(c.text), c.value) << '"' << c.text << '"';
}

TEST(AnswerValue, ExactMatchOfTypedDecimals) {
  // The comparison with the expected double is exact: the typed text must
  // read as the same double the exercise computed from the same decimals.
  EXPECT_EQ(answer_value("0.1"), 0.1);
  EXPECT_EQ(answer_value("2.35"), 2.35);
  EXPECT_NE(answer_value("2.34"), 2.35);
}

TEST(First, FirstWord) {
  EXPECT_EQ(first_word("  yes please"), "yes");
  EXPECT_EQ(first_word(""), "");
  EXPECT_EQ(first_word("   "), "");
  EXPECT_EQ(first_word("Y"), "Y");
  EXPECT_EQ(first_word(std::string(100, 'a')).size(), 81u);
}

TEST(ShortDecimal, SignificantDigits) {
  EXPECT_EQ(short_decimal(42, 10), "42");
  EXPECT_EQ(short_decimal(12.5, 10), "12.5");
  EXPECT_EQ(short_decimal(0.1 + 0.2, 10), "0.3");
  EXPECT_EQ(short_decimal(2.0 / 3, 10), "0.6666666667");
  EXPECT_EQ(short_decimal(2.0 / 3, 12), "0.666666666667");
  EXPECT_EQ(short_decimal(-0.0, 10), "0");
  // Positional even where the general format would switch to an exponent.
  EXPECT_EQ(short_decimal(1e-7, 10), "0.0000001");
  EXPECT_EQ(short_decimal(-0.000125, 10), "-0.000125");
  EXPECT_EQ(short_decimal(0.00001234, 3), "0.0000123");
  EXPECT_EQ(short_decimal(12345678901.0, 10), "12345678900");
  EXPECT_EQ(short_decimal(1e12, 12), "1000000000000");
  EXPECT_EQ(short_decimal(9.9999999999, 10), "10");
}

namespace {

using namespace answer_fixture;

class KeyboardEntry : public Services {
 protected:
  void SetUp() override { start(false); }
};

TEST_F(KeyboardEntry, EditingRules) {
  const struct {
    int button_count;
    std::string keys;
    std::string text;
    std::vector<std::string> echo;  // every text shown, in order
    int beeps;
  } cases[] = {
      {14, "12.5.\r", "12.5", {"1", "12", "12.", "12.5"}, 1},
      {13, "./ 7\r", "7", {"7"}, 3},
      {13, "12345678901\r", "1234567890", {}, 1},
      {14, "1.C.5\r", ".5", {"1", "1.", ".", ".5"}, 0},
      {15, "2 3/4/.\r", "2 3/4", {"2", "2 ", "2 3", "2 3/", "2 3/4"}, 2},
      {15, "1234567890  \r", "1234567890 ", {}, 1},
      {14, "1234567890.1\r", "1234567890.", {}, 1},
      {13, "4c2x\r", "2", {"4", "2"}, 1},
      {13, std::string("5\0K6\r", 5), "56", {"5", "56"}, 1},  // an arrow key is refused
      {13, "\r", "", {}, 0},
  };
  for (const auto& c : cases) {
    drawn.clear();
    tones.clear();
    keys(c.keys);
    EXPECT_EQ(read_keyboard_answer(c.button_count), c.text) << c.keys;
    EXPECT_EQ(count_tones(200), c.beeps) << c.keys;
    if (!c.echo.empty()) {
      EXPECT_EQ(shown(), c.echo) << c.keys;
    }
    EXPECT_EQ(exercise_code, 1010);
    EXPECT_TRUE(answer_finished);
  }
}

TEST_F(KeyboardEntry, KeysFlashAndClick) {
  // A digit flashes its key even when refused for length; a refused point
  // only beeps.  Every Click is two 500 Hz clicks.
  keys("12345678901.\r");
  read_keyboard_answer(13);
  EXPECT_EQ(count_tones(500), 2 * 12);
  EXPECT_EQ(count_tones(200), 2);
  for (const auto& b : keypad_buttons) EXPECT_EQ(b.push_state, kUnpushed);
}

TEST_F(KeyboardEntry, EscLeavesWithTheTextTyped) {
  keys("3\x1b");
  EXPECT_EQ(read_keyboard_answer(13), "3");
  EXPECT_EQ(exercise_code, 0);
}

TEST_F(KeyboardEntry, GetInputJudgesCountsAndShows) {
  keypad_key_count = 13;
  keys("42\r");
  judge_number(42);
  EXPECT_EQ(problems_correct, 1);
  EXPECT_EQ(problems_done, 1);
  EXPECT_TRUE(was_drawn("CORRECT!", kRed));

  drawn.clear();
  keys("41\r");
  judge_number(42);
  EXPECT_EQ(problems_correct, 1);
  EXPECT_EQ(problems_done, 2);
  EXPECT_FALSE(was_shown("CORRECT!"));
  EXPECT_TRUE(was_drawn("41", background_color));  // the wrong answer is erased
  EXPECT_TRUE(was_drawn("42", kLightMagenta));        // and the right one stays in light magenta
  EXPECT_EQ(getcolor(), 15);

  keypad_key_count = 14;
  keys("12.5\r");
  judge_number(round_to_places(12.45, 1));
  EXPECT_EQ(problems_correct, 2);

  // A tiny decimal (.0001 divided by 1000) is typed and shown positionally.
  const double tiny = round_to_places(0.0001 / 1000, 8);
  keys("0.0000001\r");
  judge_number(tiny);
  EXPECT_EQ(problems_correct, 3);
  keys("1\r");
  judge_number(tiny);
  EXPECT_TRUE(was_drawn("0.0000001", kLightMagenta));
  EXPECT_EQ(problems_done, 5);

  keys("\x1b");
  judge_number(42);
  EXPECT_EQ(exercise_code, 0);
  EXPECT_EQ(problems_done, 5);  // leaving counts nothing
}

TEST_F(KeyboardEntry, StepByStepTwoTries) {
  step_by_step_mode = true;
  keys("41\r42\r");
  judge_number(42);
  EXPECT_TRUE(was_shown("Sorry."));
  EXPECT_TRUE(was_shown("Try again: "));
  EXPECT_TRUE(was_drawn("CORRECT!", kRed));
  EXPECT_FALSE(was_shown("Answer should be: "));

  drawn.clear();
  keys("1\r2\r");
  judge_number(2.0 / 3);
  EXPECT_TRUE(was_shown("Answer should be: "));
  EXPECT_TRUE(was_shown("0.666666666667"));
  EXPECT_FALSE(was_shown("CORRECT!"));
  EXPECT_EQ(problems_done, 0);  // nothing is counted in this mode
  EXPECT_EQ(problems_correct, 0);
}

TEST_F(KeyboardEntry, AReplyWithoutANumberIsWrongNeverZero) {
  EXPECT_FALSE(has_number(""));
  EXPECT_FALSE(has_number("abc"));
  EXPECT_FALSE(has_number(" / "));
  EXPECT_FALSE(has_number("-."));
  EXPECT_TRUE(has_number(" 0"));
  EXPECT_TRUE(has_number("-.5"));
  EXPECT_TRUE(has_number("3/4"));

  keys("\r");  // Enter at once for an answer of 0
  judge_number(0);
  EXPECT_EQ(problems_correct, 0);
  EXPECT_EQ(problems_done, 1);
  EXPECT_TRUE(was_drawn("0", kLightMagenta));

  step_by_step_mode = true;
  drawn.clear();
  keys("abc\rx\r");
  judge_number(0);
  EXPECT_FALSE(was_shown("CORRECT!"));
  EXPECT_TRUE(was_shown("Answer should be: "));
  EXPECT_TRUE(was_drawn("abc", background_color)) << "the reply is taken off the picture again";
  EXPECT_TRUE(was_drawn("x", background_color));

  drawn.clear();
  keys("0\r");  // a real 0 is still right
  judge_number(0);
  EXPECT_TRUE(was_drawn("CORRECT!", kRed));
}

class MouseEntry : public Services {
 protected:
  void SetUp() override { start(true); }
};

TEST_F(MouseEntry, KeypadClicks) {
  click(keypad_buttons[1]);
  click(keypad_buttons[2]);
  click(keypad_buttons[13]);  // not a key of the whole-number keypad
  click(keypad_buttons[14]);
  plat::deliver_mouse(2, 1, keypad_buttons[3].center_x(), keypad_buttons[3].center_y(), 0, 0);
  plat::deliver_mouse(4, 0, keypad_buttons[4].center_x(), keypad_buttons[4].center_y(), 0, 0);  // released elsewhere
  click(keypad_buttons[10]);
  EXPECT_EQ(read_keypad_answer(13), "12");
  EXPECT_EQ(shown(), (std::vector<std::string>{"1", "12"}));
  for (const auto& b : keypad_buttons) EXPECT_EQ(b.push_state, kUnpushed);

  show_keypad(14);
  click(keypad_buttons[5]);
  click(keypad_buttons[13]);
  click(keypad_buttons[13]);  // a second point is refused
  click(keypad_buttons[11]);
  click(keypad_buttons[13]);
  click(keypad_buttons[12]);
  tones.clear();
  EXPECT_EQ(read_keypad_answer(14), ".");
  EXPECT_EQ(count_tones(200), 1);
  EXPECT_EQ(exercise_code, 0);
}

}  // namespace

TEST(DialogReplies, ChoicesAndYesNo) {
  struct Choice { const char* reply; long value; } choices[] = {
      {"2", 2}, {"  3", 3}, {"+1", 1}, {"2x", 2}, {"x2", 0}, {"", 0}, {"99999999999999999999999", LONG_MAX}};
  for (const auto& c : choices) EXPECT_EQ(choice_value(c.reply), c.value) << '"' << c.reply << '"';
  struct Word { const char* word; char c; bool want; } words[] = {
      {"y", 'y', true}, {"Y", 'y', true}, {"n", 'n', true}, {"N", 'y', false}, {"yes", 'y', false}, {"", 'y', false}};
  for (const auto& w : words) EXPECT_EQ(is_single_letter(w.word, w.c), w.want) << '"' << w.word << '"';
}
