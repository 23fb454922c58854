// Addition with blocks: what the 1-, 2- and 3-digit addition modules share,
// and a look at their generators.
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
// answer prompt shown in CW1 meanwhile.
void ask_whole_answer(int x, int y, int sum);

// One generated problem: the addends, top row first, and their sum.
struct AddProblem {
  int count;       // number of addends (2 or 3)
  int addend[3];
  int sum;
};
// Each runs its module's generator once (with the shared random generator)
// and reports the problem it made.
AddProblem add1_problem();
AddProblem add2_problem();
AddProblem add3_problem();

}  // namespace lesson
