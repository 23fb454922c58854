// Addition with blocks: what the 1-, 2- and 3-digit addition modules share,
// and the problems they pose.
#pragma once

namespace lesson {

// The curled arrow that carries a group of ten to the next column: a thick
// line from the pen curling up and over to the left, ending in an arrowhead.
void curl_arrow_left(int length);
// Takes a block or bar away: fills it (h pen units by w pixels, upward and
// rightward from the pen) in the background colour and leaves a dotted line
// line_h pen units up its left edge in line_color and the given thickness.
// The pen and the colour are left as they were.
void blank_block(int h, int w, int line_h, int line_color, int thickness);
// Step by Step: types the question into the dialog and reads its answer at
// the pen point (x, y) in the given colour; colour 15 afterwards.
void ask_digit(const char* prompt, int answer, int x, int y, int color);
// Final Answer Only: reads the whole sum at the pen point (x, y) with the
// answer prompt shown in small_prompt_window meanwhile.
void ask_whole_answer(int x, int y, int sum);

// 1-Digit Addition: two addends of 1 to 9, the larger one on top.
struct Add1Problem {
  int a, b;  // the addends, A >= B
  int sum;
  int ones_digit;  // of the sum
};

// 2-Digit Addition: two addends of 10 to 99.
struct Add2Problem {
  int a, b;  // the addends, top row first
  int a_ones, a_tens, b_ones, b_tens;
  int sum;
  int ones_digit, tens_digit, hundreds_digit;  // of the sum
  int tens_carried;      // 1 when the ones make a ten, else 0
  int hundreds_carried;  // 1 when the sum reaches a hundred, else 0
};

// 3-Digit Addition: three addends of 10 to 199, each given by its digits.
struct Add3Problem {
  int hundreds[3], tens[3], ones[3];  // the digits of the addends, top row first
  int addend[3];
  int sum;
  int ones_sum, ones_carry;  // the ones column and what it carries (0-2)
  int tens_sum, tens_carry;  // the tens column with the ones' carry, and what it carries
  int hundreds_answer;       // the hundreds column with the tens' carry
};

// Each draws one problem of its exercise with the shared random generator.
Add1Problem make_add1_problem();
Add2Problem make_add2_problem();
Add3Problem make_add3_problem();

}  // namespace lesson
